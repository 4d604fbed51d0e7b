#!/bin/bash
# A caller on a plain serial line (a null-modem cable or a modem that has
# answered): the door opens the device itself as COM 1 and the sysop's
# terminal, where this is started, is the door's console with its status
# rows, F7 chat and F10. The door's own drop file is written here, with the
# caller's name as given. Edit the settings below or set them in the
# environment.
#
# Usage: serial-door.sh DEVICE CALLER_NAME [SPEED] [NODE]
#   DEVICE       the serial line, e.g. /dev/ttyS0 or /dev/ttyUSB0
#   CALLER_NAME  the player's name, e.g. "Jane Doe"
#   SPEED        the line's speed (default 38400)
#   NODE         the node number (default 1): each node has its own files

data=${SPELSTAK_DATA:-/var/lib/spelstak}
door=${SPELSTAK_DOOR:-spelstak}
bbs_name=${SPELSTAK_BBS_NAME:-"My Board"}
sysop_first=${SPELSTAK_SYSOP_FIRST:-John}
sysop_last=${SPELSTAK_SYSOP_LAST:-Smith}
call_minutes=${SPELSTAK_MINUTES:-60}
plays_per_day=${SPELSTAK_PLAYS:-U}
ansi_caller=${SPELSTAK_ANSI:-TRUE}                 # FALSE for a caller without ANSI colour
security_level=${SPELSTAK_SECURITY:-10}
ansi_bulletin=${SPELSTAK_ANSI_BULLETIN:-NONE}
plain_bulletin=${SPELSTAK_PLAIN_BULLETIN:-NONE}

set -u
export PATH=$PATH:/usr/local/bin:/usr/bin:/bin
usage="usage: serial-door.sh DEVICE CALLER_NAME [SPEED] [NODE]"
device=${1:?$usage}
name=${2:?$usage}
speed=${3:-38400}
node=${4:-1}
case $speed$node in
  *[!0-9]*) echo "serial-door.sh: the speed and the node are numbers" >&2; exit 2 ;;
esac
case $name in
  *[[:cntrl:]]*) echo "serial-door.sh: the name holds a control character" >&2; exit 2 ;;
esac

node_dir=$data/nodes/node$node
mkdir -p "$node_dir" || exit 1
printf '%s\r\n' "Spellstake node $node" SPITFIRE "$bbs_name" "$sysop_first" "$sysop_last" \
  "$node_dir/DROP.SYS" "$call_minutes" "$ansi_bulletin" "$plain_bulletin" "$plays_per_day" -- \
  >"$node_dir/NODE.CFG" || exit 1
printf '%s\r\n' "" "$name" "" "" "$speed" 1 "$call_minutes" "" "" "$ansi_caller" "$security_level" \
  >"$node_dir/DROP.SYS" || exit 1

cd "$data" || exit 1
exec env "SPELSTAK_COM1=$device" "$door" "$node_dir/NODE.CFG"
