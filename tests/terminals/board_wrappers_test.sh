#!/usr/bin/env bash
# Each board's wrapper hands its drop file to spelstak-drop in the board's
# format and sets up that node (a stand-in door that only records how it was
# started): the converted drop file, the configuration naming it, the COM
# port the drop file names put on stdio (none for a call at the board's
# console). A missing drop file or a node that is not a number ends with
# status 2 and leaves no drop file.
# Usage: board_wrappers_test.sh DOOR SOURCE_DIR DROP_TOOL
. "$(dirname "$0")/terminal_lib.sh"

cat >"$work/stand-in-door" <<'STANDIN'
#!/bin/bash
{ pwd; echo "$*"; env | grep '^SPELSTAK_COM' || true; } >"$SPELSTAK_DATA/started"
STANDIN
chmod +x "$work/stand-in-door"
export SPELSTAK_DATA=$data SPELSTAK_DOOR=$work/stand-in-door SPELSTAK_DROP_TOOL=$drop_tool
examples=$source_dir/examples

printf '%s\r\n' 2 5 38400 "A Board" 1 "Jane Doe" JD 20 45 1 3 >"$work/DOOR32.SYS"
printf '%s\r\n' 7 JD "Jane Doe" x 25 F 100 01/01/99 80 25 30 0 0 1 0 2700 a b c d 9600 2 >"$work/CHAIN.TXT"
printf '%s\r\n' COM3: 19200 8 1 19200 Y Y Y Y "Jane Doe" City 1 2 pw 30 5 01/01/99 2700 45 NG >"$work/DOOR.SYS"

# wrapper, its arguments, the node, then the drop file's speed, port, minutes,
# ANSI flag and security level
cases=(
  "synchronet-door.sh|$work/DOOR32.SYS 3|3|38400|1|45|TRUE|20"
  "enigma-door.sh|$work/DOOR32.SYS 4|4|38400|1|45|TRUE|20"
  "wwiv-door.sh|$work/CHAIN.TXT 5|5|9600|2|45|TRUE|30"
  "board-door.sh|doorsys $work/DOOR.SYS 6|6|19200|3|45|FALSE|30"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r wrapper arguments node speed port minutes ansi security <<<"$entry"
  rm -f "$data/started"
  "$examples/$wrapper" $arguments || fail "$wrapper ended with $?"
  node_dir=$data/nodes/node$node
  expected=$(printf '%s\r\n' "" "Jane Doe" "" "" "$speed" "$port" "$minutes" "" "" "$ansi" "$security")
  [ "$(cat "$node_dir/DROP.SYS")" = "$expected" ] || fail "$wrapper's drop file: $(cat -A "$node_dir/DROP.SYS")"
  [ "$(sed -n 6p "$node_dir/NODE.CFG")" = "$node_dir/DROP.SYS"$'\r' ] || fail "$wrapper's configuration"
  [ "$(cat "$data/started")" = "$data"$'\n'"$node_dir/NODE.CFG"$'\n'"SPELSTAK_COM$port=stdio" ] ||
    fail "$wrapper started the door as: $(cat "$data/started")"
done

# A call at the board's console: the door gets no caller's line on stdio, so
# its terminal is the console.
printf '%s\r\n' 0 0 0 "A Board" 1 "John Smith" JS 99 45 1 1 >"$work/LOCAL32.SYS"
"$examples/board-door.sh" door32 "$work/LOCAL32.SYS" 8 || fail "a console call ended with $?"
[ "$(cat "$data/started")" = "$data"$'\n'"$data/nodes/node8/NODE.CFG" ] ||
  fail "a console call started the door as: $(cat "$data/started")"

for arguments in "door32 $work/MISSING.SYS 7" "door32 $work/DOOR32.SYS x7"; do
  status=0
  "$examples/board-door.sh" $arguments 2>/dev/null || status=$?
  [ "$status" = 2 ] || fail "board-door.sh $arguments ended with $status, not 2"
done
[ ! -e "$data/nodes/node7/DROP.SYS" ] || fail "a drop file was written for a missing board drop file"
echo "PASS"
