#!/bin/bash
# Mystic: run from a menu command that writes DOOR32.SYS, with the data
#   PREFIX/share/spelstak/examples/mystic-door.sh /mystic %N
# (Mystic's root directory and the node number; --alias after them for the
# caller's handle). Mystic writes the drop file in the node's temporary
# directory, temp<node> under its root; its name is matched in any letter
# case (when there is none, the bridge says so in the node's log). The
# settings and the logs are board-door.sh's.
exec 2>/dev/null
mystic=${1:-}
node=${2:-}
drop=$(find "$mystic/temp$node" -maxdepth 1 -iname door32.sys -print -quit)
here=$(dirname "$(readlink -f "$0")")
exec "$here/board-door.sh" door32 "${drop:-$mystic/temp$node/DOOR32.SYS}" "${@:2}"
