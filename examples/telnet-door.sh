#!/bin/bash
# One telnet caller of the Spellstake door. The telnet daemon runs this in
# place of login, on the pseudo-terminal it made for the connection (GNU
# inetutils telnetd -E, one daemon per connection from inetd or a systemd
# socket unit). It asks the caller's name, takes the first free node, writes
# that node's configuration and drop file, and runs the door with the caller
# on its stdin/stdout. The daemon does the telnet negotiation; the door puts
# the terminal in raw mode and does the echo.
#
# Usage: telnet-door.sh (no arguments)
# A telnet caller logs in with no password: the name typed is the player.
#
# The board's settings (data directory, board and sysop names, minutes,
# plays per day, security level, nodes, bulletins) come from the sysop's
# settings file: see wrapper-lib.sh and board.conf (telnetd hands this no
# environment, so it is the install's file). Errors, the wrapper's and the
# door's, go to the node's log DATA_DIR/nodes/nodeN/door-errors.log (before a
# node is taken, DATA_DIR/nodes/door-errors.log), never to the caller.

exec 2>/dev/null
here=$(dirname "$(readlink -f "$0")")
. "$here/wrapper-lib.sh" || exit 1
set -u
export LC_ALL=C
read_board_settings "BBS_NAME=Spellstake Telnet"
case $NODE_COUNT in
  "" | *[!0-9]*)
    settings_problems+=("NODE_COUNT is not a number: $NODE_COUNT; 8 nodes")
    NODE_COUNT=8
    ;;
esac

# The caller's name: printable ASCII, blanks trimmed, at most 30 characters.
ask_name() {
  local tries answer
  for tries in 1 2 3; do
    printf '\r\nYour name: '
    IFS= read -r -t 120 answer || return 1
    answer=$(printf '%s' "$answer" | tr -cd '[:print:]' | sed 's/^ *//; s/ *$//' | cut -c1-30)
    if [ -n "$answer" ]; then
      name=$answer
      return 0
    fi
  done
  return 1
}

ask_name || exit 0

# The first node nobody holds; its lock (descriptor 9, which the door
# inherits) is held until the door ends, even when a hang-up ends this script
# first.
wrapper_log_to "$DATA_DIR/nodes/door-errors.log"
node=
for ((n = 1; n <= NODE_COUNT; n++)); do
  exec 9>"$DATA_DIR/nodes/node$n.lock" || wrapper_fail 1 "cannot open $DATA_DIR/nodes/node$n.lock"
  if flock -n 9; then
    node=$n
    break
  fi
done
if [ -z "$node" ]; then
  printf '\r\nAll nodes are busy. Please call again later.\r\n'
  exit 0
fi

node_dir=$DATA_DIR/nodes/node$node
wrapper_log_to "$node_dir/door-errors.log"
case ${TERM:-} in
  "" | dumb | unknown | network) ansi=FALSE ;;
  *) ansi=TRUE ;;
esac
printf '%s\r\n' "Spellstake telnet node $node" SPITFIRE "$BBS_NAME" "$SYSOP_FIRST" "$SYSOP_LAST" \
  "$node_dir/DROP.SYS" "$MINUTES" "$ANSI_BULLETIN" "$PLAIN_BULLETIN" "$PLAYS_PER_DAY" -- \
  >"$node_dir/NODE.CFG" || wrapper_fail 1 "cannot write $node_dir/NODE.CFG"
printf '%s\r\n' "" "$name" "" "" 38400 1 "$MINUTES" "" "" "$ansi" "$SECURITY_LEVEL" \
  >"$node_dir/DROP.SYS" || wrapper_fail 1 "cannot write $node_dir/DROP.SYS"

cd "$DATA_DIR" || wrapper_fail 1 "cannot enter the data directory $DATA_DIR"
SPELSTAK_COM1=stdio "$DOOR" "$node_dir/NODE.CFG"
status=$?
# telnetd closes the connection as soon as this ends, dropping whatever the
# door wrote that it has not yet sent on: give it a moment to send the
# closing lines.
sleep 1
exit $status
