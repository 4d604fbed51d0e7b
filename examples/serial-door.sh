#!/bin/bash
# A caller on a plain serial line (a null-modem cable or a modem that has
# answered): the door opens the device itself as COM 1 and the sysop's
# terminal, where this is started, is the door's console with its status
# rows, F7 chat and F10. The door's own drop file is written here, with the
# caller's name as given.
#
# Usage: serial-door.sh DEVICE CALLER_NAME [SPEED] [NODE]
#   DEVICE       the serial line, e.g. /dev/ttyS0 or /dev/ttyUSB0
#   CALLER_NAME  the player's name, e.g. "Jane Doe"
#   SPEED        the line's speed (default 38400)
#   NODE         the node number (default 1): each node has its own files
#
# The board's settings (data directory, names, minutes, plays per day,
# security level, the caller's ANSI colour, bulletins) come from the sysop's
# settings file: see wrapper-lib.sh and board.conf. The wrapper's errors go
# to the node's log DATA_DIR/nodes/nodeN/door-errors.log and to the sysop's
# terminal this runs on; the caller is on the device, never told them.

here=$(dirname "$(readlink -f "$0")")
. "$here/wrapper-lib.sh" || exit 1
set -u
wrapper_errors_to_terminal=yes
read_board_settings

[ $# -ge 2 ] && [ $# -le 4 ] || wrapper_refuse "usage: serial-door.sh DEVICE CALLER_NAME [SPEED] [NODE]"
device=$1
name=$2
speed=${3:-38400}
node=${4:-1}
case $speed in
  "" | *[!0-9]*) wrapper_refuse "the speed is not a number: $speed" ;;
esac
case $node in
  "" | *[!0-9]*) wrapper_refuse "the node is not a number: $node" ;;
esac
case $name in
  *[[:cntrl:]]*) wrapper_refuse "the name holds a control character" ;;
esac

node_dir=$DATA_DIR/nodes/node$node
wrapper_log_to "$node_dir/door-errors.log"
printf '%s\r\n' "Spellstake node $node" SPITFIRE "$BBS_NAME" "$SYSOP_FIRST" "$SYSOP_LAST" \
  "$node_dir/DROP.SYS" "$MINUTES" "$ANSI_BULLETIN" "$PLAIN_BULLETIN" "$PLAYS_PER_DAY" -- \
  >"$node_dir/NODE.CFG" || wrapper_fail 1 "cannot write $node_dir/NODE.CFG"
printf '%s\r\n' "" "$name" "" "" "$speed" 1 "$MINUTES" "" "" "$CALLER_ANSI" "$SECURITY_LEVEL" \
  >"$node_dir/DROP.SYS" || wrapper_fail 1 "cannot write $node_dir/DROP.SYS"

cd "$DATA_DIR" || wrapper_fail 1 "cannot enter the data directory $DATA_DIR"
exec env "SPELSTAK_COM1=$device" "$DOOR" "$node_dir/NODE.CFG"
