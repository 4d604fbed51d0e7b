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
#
# The board's settings (data directory, board and sysop names, minutes,
# plays per day, bulletins) come from the sysop's settings file: see
# wrapper-lib.sh and board.conf. Errors, the wrapper's and the door's, go to
# the node's log DATA_DIR/nodes/nodeN/door-errors.log (before the node is
# known, DATA_DIR/nodes/door-errors.log), never to the caller's line.

exec 2>/dev/null
here=$(dirname "$(readlink -f "$0")")
. "$here/wrapper-lib.sh" || exit 1
set -u
read_board_settings

[ $# -ge 3 ] && [ $# -le 4 ] ||
  wrapper_refuse "usage: board-door.sh doorsys|door32|dorinfo|chain BOARD_DROP_FILE NODE [--alias]"
format=$1
board_drop=$2
node=$3
alias_option=()
if [ $# = 4 ]; then
  [ "$4" = "--alias" ] || wrapper_refuse "the last argument is not --alias: $4"
  alias_option=(--alias)
fi
case $node in
  "" | *[!0-9]*) wrapper_refuse "the node is not a number: $node" ;;
esac

node_dir=$DATA_DIR/nodes/node$node
wrapper_log_to "$node_dir/door-errors.log"
"$DROP_TOOL" "$format" "$board_drop" "$node_dir/DROP.SYS" "${alias_option[@]}" ||
  wrapper_fail 2 "the board's drop file was not converted (spelstak-drop: status $?)"

# The configuration names the drop file; written whole, then renamed.
printf '%s\r\n' "Spellstake node $node" SPITFIRE "$BBS_NAME" "$SYSOP_FIRST" "$SYSOP_LAST" \
  "$node_dir/DROP.SYS" "$MINUTES" "$ANSI_BULLETIN" "$PLAIN_BULLETIN" "$PLAYS_PER_DAY" -- \
  >"$node_dir/NODE.CFG.tmp" && mv -f "$node_dir/NODE.CFG.tmp" "$node_dir/NODE.CFG" ||
  wrapper_fail 1 "cannot write $node_dir/NODE.CFG"

# Whatever COM port the board named, a remote caller is on stdin/stdout; a
# call at the board's console (speed 0) plays on that terminal as the door's
# own console.
speed=$(sed -n '5{s/\r$//;p;q}' "$node_dir/DROP.SYS")
port=$(sed -n '6{s/\r$//;p;q}' "$node_dir/DROP.SYS")
case $port in "" | *[!0-9]*) port=1 ;; esac
caller_line=("SPELSTAK_COM$port=stdio")
[ "$speed" = 0 ] && caller_line=()
cd "$DATA_DIR" || wrapper_fail 1 "cannot enter the data directory $DATA_DIR"
exec env "${caller_line[@]}" "$DOOR" "$node_dir/NODE.CFG"
