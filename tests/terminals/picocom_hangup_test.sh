#!/usr/bin/env bash
# A remote call with picocom as the caller's terminal over a socat
# pseudo-terminal pair: Backspace (which the terminal sends as DEL) erases in
# an answer, so "5", Backspace, "2" buys 2 words; then stopping the socat
# bridge is a hang-up: the carrier log line is written, the player saved with
# the money left after the purchase, and the door ends with 0.
# Usage: picocom_hangup_test.sh DOOR SOURCE_DIR
. "$(dirname "$0")/terminal_lib.sh"
skip_without tmux socat picocom

start_line_pair
new_session caller "picocom -q -b 38400 '$work/caller'"
start_door_window

wait_for caller "Press [Enter] to continue..."
keys caller Enter
wait_for caller "Your statistics are:"
keys caller Enter
wait_for caller "What will it be?"
keys caller B Enter
wait_for caller "How many words would you like to play with today?"
keys caller 5 BSpace 2 Enter
wait_for caller "You have Purchased  2 words, for a total cost of \$ 200"
wait_for caller "You now have \$ 2300 Left"

kill "$socat_pid"
wait_for_file "$data/SPELSTAK.BAD" '^Jane Doe Dropped Carrier on [0-9]{2}-[0-9]{2}-[0-9]{4} at [0-9]{2}:[0-9]{2}:[0-9]{2}'$'\r''$'
wait_for_file "$work/door.rc" '^0$'
grep -qE '^Jane Doe, +2300,' "$data/SPELSTAK.PLY" || fail "Jane Doe not saved with \$ 2300: $(cat "$data/SPELSTAK.PLY")"
echo "PASS"
