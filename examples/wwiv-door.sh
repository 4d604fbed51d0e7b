#!/bin/bash
# WWIV: run as a chain in STDIO mode with the command line
#   PREFIX/share/spelstak/examples/wwiv-door.sh %C %N
# (%C the CHAIN.TXT WWIV wrote for the call, %N the node number; --alias
# after them for the caller's handle). The settings and the logs are
# board-door.sh's.
exec 2>/dev/null
here=$(dirname "$(readlink -f "$0")")
exec "$here/board-door.sh" chain "$@"
