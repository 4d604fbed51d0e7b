#!/usr/bin/env bash
# A remote call with picocom as the caller's terminal on one end of a socat
# pseudo-terminal pair (the door's COM 1), and the sysop's console in a second
# tmux window: the first screen starts at row 1 though picocom's banner moved
# the cursor, both screens show their colours, the sysop's status rows are laid
# out, an F7 chat is seen on both sides, and F10 sends the caller back.
# Usage: picocom_call_test.sh DOOR SOURCE_DIR
. "$(dirname "$0")/terminal_lib.sh"
skip_without tmux socat picocom

start_line_pair
new_session caller "picocom -b 38400 '$work/caller'"
wait_for caller "Terminal ready"
start_door_window

# The welcome screen from the top: four empty rows, then the title in red and
# the version in magenta, on a screen where picocom had written its banner.
wait_for caller "Press [Enter] to continue..."
for row in 1 2 3 4; do expect_row caller $row '^$'; done
expect_row caller 5 '^ {29}Welcome to Spellstake$'
expect_row caller 6 '^ {35}Ver\. 3\.0$'
with_colours caller | sed -n 5p | grep -qE $'\e\\[[0-9;]*31mWelcome' || fail "the title is not red"
with_colours caller | sed -n 6p | grep -qE $'\e\\[[0-9;]*35mVer' || fail "the version is not magenta"

# The sysop's two status rows: white on red, then on blue.
wait_for sysop "Time Left -=>"
expect_row sysop 24 '^ Jane Doe {20}Spellstake Ver\. 3\.0 {11}Time Left -=> +4[0-9]$'
expect_row sysop 25 '^ <38400>  Ansi<ON>  Sec<10>   <F7>=Chat \(ESC end\) {10}<F10>=SPITFIRE$'
with_colours sysop | sed -n 24p | grep -qE $'\e\\[[0-9;]*41m' || fail "row 24 is not on red"
with_colours sysop | sed -n 25p | grep -qE $'\e\\[[0-9;]*44m' || fail "row 25 is not on blue"

# F7 at the welcome pause: each side's lines are seen on the other.
keys sysop F7
wait_for caller "<Chat Mode Engaged>"
wait_for sysop "Sysop, press ESC to exit."
keys caller "hello from Jane"
wait_for sysop "hello from Jane"
keys sysop "hi Jane"
wait_for caller "hi Jane"
keys sysop Escape
wait_for caller "<Chat Mode Ended>"
wait_for sysop "<Chat Mode Ended>"

# F10 at the chat's pause sends the caller back, and the door ends with 0.
keys sysop F10
wait_for caller "has requested that you return to The Test Board . . ."
wait_for caller "Please wait for the BBS to reload . . ."
wait_for_file "$work/door.rc" '^0$'
echo "PASS"
