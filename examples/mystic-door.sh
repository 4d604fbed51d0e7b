#!/bin/bash
# Mystic: run from a menu command that writes DOOR32.SYS, with the data
#   /usr/local/share/spelstak/examples/mystic-door.sh /mystic %N
# (Mystic's root directory and the node number). Mystic writes the drop file
# in the node's temporary directory, temp<node> under its root; its name is
# matched in any letter case. The settings are in board-door.sh.
usage="usage: mystic-door.sh MYSTIC_DIR NODE"
mystic=${1:?$usage}
node=${2:?$usage}
drop=$(find "$mystic/temp$node" -maxdepth 1 -iname door32.sys -print -quit 2>/dev/null)
if [ -z "$drop" ]; then
  echo "mystic-door.sh: no DOOR32.SYS in $mystic/temp$node" >&2
  exit 2
fi
here=$(dirname "$(readlink -f "$0")")
exec "$here/board-door.sh" door32 "$drop" "$node"
