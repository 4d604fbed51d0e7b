#!/bin/bash
# One call from a board: converts the drop file the board wrote into the
# door's own drop file with spelstak-drop, writes the node's configuration
# file, and runs the door with the caller on its stdin/stdout (the board's
# stdio door setting). The per-board scripts next to it call this one.
#
# Usage: board-door.sh FORMAT BOARD_DROP_FILE NODE [--alias]
#   FORMAT           doorsys, door32, dorinfo or chain (as spelstak-drop takes it)
#   BOARD_DROP_FILE  the drop file the board wrote for this call
#   NODE             the board's node number: each node has its own files
#   --alias          the caller's handle in place of his real name

# The door's settings: edit these, or set the variables in the environment.
data=${SPELSTAK_DATA:-/var/lib/spelstak}           # the data directory all nodes share
door=${SPELSTAK_DOOR:-spelstak}                   # the door program
drop_tool=${SPELSTAK_DROP_TOOL:-spelstak-drop}    # the drop-file bridge
bbs_name=${SPELSTAK_BBS_NAME:-"My Board"}
sysop_first=${SPELSTAK_SYSOP_FIRST:-John}
sysop_last=${SPELSTAK_SYSOP_LAST:-Smith}
call_minutes=${SPELSTAK_MINUTES:-60}               # longest call
plays_per_day=${SPELSTAK_PLAYS:-U}                 # U for no limit
ansi_bulletin=${SPELSTAK_ANSI_BULLETIN:-NONE}      # or a path: the colour score bulletin
plain_bulletin=${SPELSTAK_PLAIN_BULLETIN:-NONE}    # or a path: the plain score bulletin

set -u
export PATH=$PATH:/usr/local/bin:/usr/bin:/bin
usage="usage: board-door.sh doorsys|door32|dorinfo|chain BOARD_DROP_FILE NODE [--alias]"
format=${1:?$usage}
board_drop=${2:?$usage}
node=${3:?$usage}
alias_option=()
[ "${4:-}" = "--alias" ] && alias_option=(--alias)
case $node in
  "" | *[!0-9]*) echo "board-door.sh: the node is not a number: $node" >&2; exit 2 ;;
esac

node_dir=$data/nodes/node$node
mkdir -p "$node_dir" || exit 1
"$drop_tool" "$format" "$board_drop" "$node_dir/DROP.SYS" "${alias_option[@]}" || exit 2

# The configuration names the drop file; written whole, then renamed.
printf '%s\r\n' "Spellstake node $node" SPITFIRE "$bbs_name" "$sysop_first" "$sysop_last" \
  "$node_dir/DROP.SYS" "$call_minutes" "$ansi_bulletin" "$plain_bulletin" "$plays_per_day" -- \
  >"$node_dir/NODE.CFG.tmp" && mv -f "$node_dir/NODE.CFG.tmp" "$node_dir/NODE.CFG" || exit 1

# Whatever COM port the board named, a remote caller is on stdin/stdout; a
# call at the board's console (speed 0) plays on that terminal as the door's
# own console. The door's error details go to the node's log, not to the
# caller.
speed=$(sed -n '5{s/\r$//;p;q}' "$node_dir/DROP.SYS")
port=$(sed -n '6{s/\r$//;p;q}' "$node_dir/DROP.SYS")
case $port in "" | *[!0-9]*) port=1 ;; esac
caller_line=("SPELSTAK_COM$port=stdio")
[ "$speed" = 0 ] && caller_line=()
cd "$data" || exit 1
exec env "${caller_line[@]}" "$door" "$node_dir/NODE.CFG" 2>>"$node_dir/door-errors.log"
