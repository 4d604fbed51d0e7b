#!/bin/bash
# Synchronet: run from SCFG's online program entry with the command line
#   PREFIX/share/spelstak/examples/synchronet-door.sh %f %#
# (%f the drop file, DOOR32.SYS in the node directory; %# the node number;
# --alias after them for the caller's handle), I/O method Standard, native
# executable. The settings and the logs are board-door.sh's.
exec 2>/dev/null
here=$(dirname "$(readlink -f "$0")")
exec "$here/board-door.sh" door32 "$@"
