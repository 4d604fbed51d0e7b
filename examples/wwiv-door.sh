#!/bin/bash
# WWIV: run as a chain in STDIO mode with the command line
#   /usr/local/share/spelstak/examples/wwiv-door.sh %C %N
# (%C the CHAIN.TXT WWIV wrote for the call, %N the node number). The
# settings are in board-door.sh.
here=$(dirname "$(readlink -f "$0")")
exec "$here/board-door.sh" chain "${1:?usage: wwiv-door.sh CHAIN_TXT NODE}" "${2:?usage: wwiv-door.sh CHAIN_TXT NODE}"
