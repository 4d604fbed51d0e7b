#!/usr/bin/env bash
# The telnet door server on 127.0.0.1: systemd-socket-activate accepts each
# connection and starts GNU inetutils telnetd on it, which runs the example
# wrapper in place of login. The Debian telnet client in tmux is the caller:
# he gives his name, sees the welcome screen from the top with every key
# echoed once, reaches the menu and quits; the wrapper made node 1's files and
# the player is saved. A second caller at the same time is put on node 2.
# Usage: telnet_door_test.sh DOOR SOURCE_DIR
. "$(dirname "$0")/terminal_lib.sh"
skip_without tmux telnet systemd-socket-activate
telnetd=/usr/sbin/telnetd
[ -x "$telnetd" ] || { echo "SKIP: $telnetd is not installed"; exit 77; }

# telnetd hands the wrapper no environment: a launcher names the test's
# settings file (its data directory and door; the board's name left at the
# telnet server's default).
write_board_conf
cat >"$work/telnet-door" <<LAUNCHER
#!/bin/bash
SPELSTAK_CONF='$SPELSTAK_CONF' exec '$source_dir/examples/telnet-door.sh'
LAUNCHER
chmod +x "$work/telnet-door"

# A free port: try random ones until the listener says it is bound.
for attempt in 1 2 3 4 5 6 7 8; do
  port=$((20000 + RANDOM % 40000))
  start_background systemd-socket-activate --inetd -a -l "127.0.0.1:$port" \
    "$telnetd" -h -E "$work/telnet-door" 2>"$work/listener.log"
  listener=$!
  deadline=$((SECONDS + 30))
  until grep -q "Listening on" "$work/listener.log" || ! kill -0 "$listener" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the listener did not start"
    sleep 0.1
  done
  grep -q "Listening on" "$work/listener.log" && break
  listener=
done
[ -n "$listener" ] || fail "no free port on 127.0.0.1"

new_session caller "telnet 127.0.0.1 $port"
wait_for caller "Your name:"
keys caller "Jane Doe" Enter

wait_for caller "Press [Enter] to continue..."
expect_row caller 5 '^ {29}Welcome to Spellstake$'
with_colours caller | sed -n 5p | grep -qE $'\e\\[[0-9;]*31mWelcome' || fail "the title is not red"
keys caller Enter
wait_for caller "Name ------------=> Jane Doe"
keys caller Enter
wait_for caller "What will it be?"
# A second caller meanwhile gets the next node.
new_window second "telnet 127.0.0.1 $port"
wait_for second "Your name:"
keys second "Al Plain" Enter
wait_for second "Press [Enter] to continue..."
grep -qF "Al Plain" "$data/nodes/node2/DROP.SYS" || fail "the second caller is not on node 2"

keys caller Q
wait_for caller "What will it be? Q"
screen_of caller | grep -qF "What will it be? QQ" && fail "the echo is doubled"
keys caller Enter
wait_for caller "Would you like to see the FINAL scores (Y/n) ?"
keys caller N Enter
wait_for caller "Returning to Spellstake Telnet."

wait_for_file "$data/SPELSTAK.PLY" '^Jane Doe, +2500,'
grep -qF "Jane Doe" "$data/nodes/node1/DROP.SYS" || fail "node 1's drop file does not name the caller"
echo "PASS"
