#!/bin/bash
# One telnet caller of the Spellstake door. The telnet daemon runs this in
# place of login, on the pseudo-terminal it made for the connection (GNU
# inetutils telnetd -E, one daemon per connection from inetd or a systemd
# socket unit). It asks the caller's name, takes the first free node, writes
# that node's configuration and drop file, and runs the door with the caller
# on its stdin/stdout. The daemon does the telnet negotiation; the door puts
# the terminal in raw mode and does the echo.
#
# Usage: telnet-door.sh [DATA_DIR [DOOR]]
#   DATA_DIR  the door's data directory (default /var/lib/spelstak)
#   DOOR      the door program (default: spelstak from PATH)
# A telnet caller logs in with no password: the name typed is the player.

# The board's settings: edit these.
bbs_name="Spellstake Telnet"
sysop_first="John"
sysop_last="Smith"
call_minutes=60        # longest call
plays_per_day="U"      # U for no limit
security_level=10
node_count=8           # callers at once
ansi_bulletin="NONE"   # or a path: the colour score bulletin
plain_bulletin="NONE"  # or a path: the plain score bulletin

set -u
export PATH=/usr/local/bin:/usr/bin:/bin LC_ALL=C
data=${1:-/var/lib/spelstak}
door=${2:-spelstak}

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
mkdir -p "$data/nodes" || exit 1
node=
for ((n = 1; n <= node_count; n++)); do
  exec 9>"$data/nodes/node$n.lock" || exit 1
  if flock -n 9; then
    node=$n
    break
  fi
done
if [ -z "$node" ]; then
  printf '\r\nAll nodes are busy. Please call again later.\r\n'
  exit 0
fi

node_dir=$data/nodes/node$node
mkdir -p "$node_dir" || exit 1
case ${TERM:-} in
  "" | dumb | unknown | network) ansi=FALSE ;;
  *) ansi=TRUE ;;
esac
printf '%s\r\n' "Spellstake telnet node $node" SPITFIRE "$bbs_name" "$sysop_first" "$sysop_last" \
  "$node_dir/DROP.SYS" "$call_minutes" "$ansi_bulletin" "$plain_bulletin" "$plays_per_day" -- \
  >"$node_dir/NODE.CFG" || exit 1
printf '%s\r\n' "" "$name" "" "" 38400 1 "$call_minutes" "" "" "$ansi" "$security_level" \
  >"$node_dir/DROP.SYS" || exit 1

# The door's error details go to the node's log, not to the caller.
cd "$data" || exit 1
SPELSTAK_COM1=stdio "$door" "$node_dir/NODE.CFG" 2>>"$node_dir/door-errors.log"
status=$?
# telnetd closes the connection as soon as this ends, dropping whatever the
# door wrote that it has not yet sent on: give it a moment to send the
# closing lines.
sleep 1
exit $status
