#!/bin/bash
# Synchronet: run from SCFG's online program entry with the command line
#   /usr/local/share/spelstak/examples/synchronet-door.sh %f %#
# (%f the drop file, DOOR32.SYS in the node directory; %# the node number),
# I/O method Standard, native executable. The settings are in board-door.sh.
here=$(dirname "$(readlink -f "$0")")
exec "$here/board-door.sh" door32 "${1:?usage: synchronet-door.sh DROP_FILE NODE}" "${2:?usage: synchronet-door.sh DROP_FILE NODE}"
