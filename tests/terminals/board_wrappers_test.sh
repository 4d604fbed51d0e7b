#!/usr/bin/env bash
# Each board's wrapper hands its drop file to spelstak-drop in the board's
# format and sets up that node (a stand-in door that only records how it was
# started): the converted drop file (the handle with --alias as the last
# argument), the configuration naming it with the settings file's values,
# the COM port the drop file names put on stdio (none for a call at the
# board's console). Nothing ever reaches the caller's line but the door's
# own output: a missing drop file, a node that is not a number or a stray
# last argument ends with status 2, its error in the log, no drop file made.
# The settings file is read, never run.
# Usage: board_wrappers_test.sh DOOR SOURCE_DIR DROP_TOOL
. "$(dirname "$0")/terminal_lib.sh"

cat >"$work/stand-in-door" <<'STANDIN'
#!/bin/bash
{ pwd; echo "$*"; env | grep '^SPELSTAK_COM' || true; } >"$STARTED"
STANDIN
chmod +x "$work/stand-in-door"
export STARTED=$data/started
door=$work/stand-in-door
write_board_conf
examples=$source_dir/examples

printf '%s\r\n' 2 5 38400 "A Board" 1 "Jane Doe" JD 20 45 1 3 >"$work/DOOR32.SYS"
printf '%s\r\n' 7 JD "Jane Doe" x 25 F 100 01/01/99 80 25 30 0 0 1 0 2700 a b c d 9600 2 >"$work/CHAIN.TXT"
printf '%s\r\n' COM3: 19200 8 1 19200 Y Y Y Y "Jane Doe" City 1 2 pw 30 5 01/01/99 2700 45 NG >"$work/DOOR.SYS"
mkdir -p "$work/mystic/temp9"
cp "$work/DOOR32.SYS" "$work/mystic/temp9/door32.sys"

# Runs a wrapper; what it wrote on stdout and stderr lands in $work/line.
run_wrapper() {
  status=0
  "$examples/$1" "${@:2}" >"$work/line" 2>&1 || status=$?
}

# wrapper, its arguments, the node, then the drop file's name, speed, port,
# minutes, ANSI flag and security level
cases=(
  "synchronet-door.sh|$work/DOOR32.SYS 3|3|Jane Doe|38400|1|45|TRUE|20"
  "synchronet-door.sh|$work/DOOR32.SYS 3 --alias|3|JD|38400|1|45|TRUE|20"
  "enigma-door.sh|$work/DOOR32.SYS 4 --alias|4|JD|38400|1|45|TRUE|20"
  "mystic-door.sh|$work/mystic 9 --alias|9|JD|38400|1|45|TRUE|20"
  "wwiv-door.sh|$work/CHAIN.TXT 5|5|Jane Doe|9600|2|45|TRUE|30"
  "wwiv-door.sh|$work/CHAIN.TXT 5 --alias|5|JD|9600|2|45|TRUE|30"
  "board-door.sh|doorsys $work/DOOR.SYS 6|6|Jane Doe|19200|3|45|FALSE|30"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r wrapper arguments node name speed port minutes ansi security <<<"$entry"
  rm -f "$STARTED"
  run_wrapper "$wrapper" $arguments
  [ "$status" = 0 ] || fail "$wrapper $arguments ended with $status"
  [ ! -s "$work/line" ] || fail "$wrapper wrote to the caller's line: $(cat "$work/line")"
  node_dir=$data/nodes/node$node
  expected=$(printf '%s\r\n' "" "$name" "" "" "$speed" "$port" "$minutes" "" "" "$ansi" "$security")
  [ "$(cat "$node_dir/DROP.SYS")" = "$expected" ] || fail "$wrapper $arguments: drop file $(cat -A "$node_dir/DROP.SYS")"
  [ "$(sed -n 6p "$node_dir/NODE.CFG")" = "$node_dir/DROP.SYS"$'\r' ] || fail "$wrapper's configuration"
  [ "$(cat "$STARTED")" = "$data"$'\n'"$node_dir/NODE.CFG"$'\n'"SPELSTAK_COM$port=stdio" ] ||
    fail "$wrapper started the door as: $(cat "$STARTED")"
done

# A call at the board's console: the door gets no caller's line on stdio, so
# its terminal is the console.
printf '%s\r\n' 0 0 0 "A Board" 1 "John Smith" JS 99 45 1 1 >"$work/LOCAL32.SYS"
run_wrapper board-door.sh door32 "$work/LOCAL32.SYS" 8
[ "$status" = 0 ] || fail "a console call ended with $status"
[ "$(cat "$STARTED")" = "$data"$'\n'"$data/nodes/node8/NODE.CFG" ] ||
  fail "a console call started the door as: $(cat "$STARTED")"

# Refusals: status 2, nothing on the line, the error in the node's log (the
# wrappers' log of the data directory while no node is known).
refusals=(
  "board-door.sh|door32 $work/MISSING.SYS 7|nodes/node7/door-errors.log|MISSING.SYS"
  "mystic-door.sh|$work/nowhere 7|nodes/node7/door-errors.log|DOOR32.SYS"
  "board-door.sh|door32 $work/DOOR32.SYS x7|nodes/door-errors.log|the node is not a number: x7"
  "synchronet-door.sh|$work/DOOR32.SYS 7 --handle|nodes/door-errors.log|the last argument is not --alias: --handle"
  "enigma-door.sh|$work/DOOR32.SYS|nodes/door-errors.log|usage: board-door.sh"
)
for entry in "${refusals[@]}"; do
  IFS='|' read -r wrapper arguments log message <<<"$entry"
  run_wrapper "$wrapper" $arguments
  [ "$status" = 2 ] || fail "$wrapper $arguments ended with $status, not 2"
  [ ! -s "$work/line" ] || fail "$wrapper $arguments wrote to the caller's line: $(cat "$work/line")"
  grep -qF -- "$message" "$data/$log" || fail "$wrapper $arguments: no \"$message\" in $log"
done
[ ! -e "$data/nodes/node7/DROP.SYS" ] || fail "a drop file was written for a refused call"

# The settings file: comments, blank lines, CR LF ends, quotes dropped, a
# value that looks like a command taken as it is, an unknown key noted in the
# node's log and passed over.
printf '%s\r\n' "# the board" "" "DATA_DIR=$data" "DOOR=$door" "DROP_TOOL=$drop_tool" 'BBS_NAME="$(touch ran)"' \
  "  SYSOP_FIRST='Ann Marie'" SYSOP_LAST=O\'Hara "MINUTES=30  " PLAYS_PER_DAY=3 ANSI_BULLETIN=/bbs/a.ans \
  PLAIN_BULLETIN=/bbs/p.txt "BBS_NAM=typo" >"$work/board.conf"
run_wrapper synchronet-door.sh "$work/DOOR32.SYS" 2
[ "$status" = 0 ] || fail "the settings file's call ended with $status"
expected=$(printf '%s\r\n' "Spellstake node 2" SPITFIRE '$(touch ran)' "Ann Marie" "O'Hara" "$data/nodes/node2/DROP.SYS" \
  30 /bbs/a.ans /bbs/p.txt 3 --)
[ "$(cat "$data/nodes/node2/NODE.CFG")" = "$expected" ] || fail "configuration: $(cat -A "$data/nodes/node2/NODE.CFG")"
[ ! -e "$data/ran" ] && [ ! -e "$work/ran" ] || fail "a value of the settings file was run"
grep -qF "board.conf line 13 is no KEY=value of a known key" "$data/nodes/node2/door-errors.log" ||
  fail "the unknown key is not in the node's log"

# A settings file SPELSTAK_CONF names that is not there: status 1, the door
# not started, nothing on the line.
rm -f "$STARTED"
SPELSTAK_CONF=$work/absent.conf run_wrapper board-door.sh door32 "$work/DOOR32.SYS" 2
[ "$status" = 1 ] && [ ! -e "$STARTED" ] && [ ! -s "$work/line" ] || fail "a missing settings file: status $status"
echo "PASS"
