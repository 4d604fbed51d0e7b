#!/bin/bash
# ENiGMA½: run by the abracadabra module (dropFileType DOOR32, io stdio) with
#   args: [ "{dropFilePath}", "{node}" ]
# The settings are in board-door.sh.
here=$(dirname "$(readlink -f "$0")")
exec "$here/board-door.sh" door32 "${1:?usage: enigma-door.sh DROP_FILE NODE}" "${2:?usage: enigma-door.sh DROP_FILE NODE}"
