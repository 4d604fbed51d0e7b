#!/usr/bin/env bash
# A board's stdio door: the Mystic example wrapper finds the DOOR32.SYS that
# Mystic wrote for node 2 (its name in lower case), spelstak-drop converts it,
# and the door runs with the caller on its stdin/stdout, here a tmux window.
# The caller's real name and minutes come through, he quits at the menu, and
# node 2's files and the player's record are left behind.
# Usage: board_door_test.sh DOOR SOURCE_DIR DROP_TOOL
. "$(dirname "$0")/terminal_lib.sh"
skip_without tmux

mkdir -p "$work/mystic/temp2"
printf '%s\r\n' 2 5 38400 "Mystic BBS" 1 "Jane Doe" JD 20 45 1 2 >"$work/mystic/temp2/door32.sys"
write_board_conf "BBS_NAME=The Test Board"
new_session caller "SPELSTAK_CONF='$SPELSTAK_CONF' '$source_dir/examples/mystic-door.sh' '$work/mystic' 2; \
echo \$? >'$work/door.rc'"

wait_for caller "Press [Enter] to continue..."
expect_row caller 5 '^ {29}Welcome to Spellstake$'
keys caller Enter
wait_for caller "Name ------------=> Jane Doe"
keys caller Enter
wait_for caller "What will it be?"
keys caller Q Enter
wait_for caller "Would you like to see the FINAL scores (Y/n) ?"
keys caller N Enter
wait_for caller "Returning to The Test Board."
wait_for_file "$work/door.rc" '^0$'

grep -qE '^Jane Doe, +2500,' "$data/SPELSTAK.PLY" || fail "Jane Doe not saved: $(cat "$data/SPELSTAK.PLY")"
expected_drop=$(printf '%s\r\n' "" "Jane Doe" "" "" 38400 1 45 "" "" TRUE 20)
[ "$(cat "$data/nodes/node2/DROP.SYS")" = "$expected_drop" ] || fail "node 2's drop file: $(cat -A "$data/nodes/node2/DROP.SYS")"
grep -qF "$data/nodes/node2/DROP.SYS" "$data/nodes/node2/NODE.CFG" || fail "node 2's configuration names another drop file"
echo "PASS"
