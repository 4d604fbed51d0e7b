#!/bin/bash
# ENiGMA½: run by the abracadabra module (dropFileType DOOR32, io stdio) with
#   args: [ "{dropFilePath}", "{node}" ]
# ("--alias" as a third for the caller's handle). The settings and the logs
# are board-door.sh's.
exec 2>/dev/null
here=$(dirname "$(readlink -f "$0")")
exec "$here/board-door.sh" door32 "$@"
