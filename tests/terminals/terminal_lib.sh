# Shared pieces of the tests whose caller is a real terminal program: a
# private tmux server (80x25 windows, no status bar, a window kept readable
# after its program ends), a scratch directory with a data directory laid out
# from the demo words, screen reads and waits with deadlines, and a teardown
# that stops everything the test started.
# Sourced by each *_test.sh; the caller passes the door, the source tree and
# the drop-file bridge.

set -euo pipefail

door=$1
source_dir=$2
drop_tool=${3:-}

skip_without() {
  for program in "$@"; do
    if ! command -v "$program" >/dev/null 2>&1; then
      echo "SKIP: $program is not installed"
      exit 77
    fi
  done
}

work=$(mktemp -d "${TMPDIR:-/tmp}/spelstak-terminal.XXXXXX")
data=$work/data
mkdir "$data"
cp "$source_dir/demo/SPELSTAK.dat" "$source_dir/demo/SPELSTAK.INS" "$data/"
background_pids=()

tmux_server() { tmux -S "$work/tmux.sock" -f "$work/tmux.conf" "$@"; }
printf 'set -g status off\nset -g remain-on-exit on\n' >"$work/tmux.conf"

cleanup() {
  tmux_server kill-server >/dev/null 2>&1 || true
  for pid in "${background_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  # A door still ending after its hang-up may write one last file meanwhile.
  rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work"; }
}
trap cleanup EXIT

# The sysop's settings file of the wrappers, $work/board.conf, named by
# SPELSTAK_CONF: this test's data directory, door and bridge, then the
# KEY=value lines given.
write_board_conf() {
  printf '%s\n' "DATA_DIR=$data" "DOOR=$door" "DROP_TOOL=$drop_tool" "$@" >"$work/board.conf"
  export SPELSTAK_CONF=$work/board.conf
}

# Starts a program in the background, stopped again in teardown.
start_background() {
  "$@" &
  background_pids+=("$!")
}

# Opens the session with its first window; more windows with new_window.
new_session() { tmux_server new-session -d -s test -x 80 -y 25 -n "$1" "$2"; }
new_window() { tmux_server new-window -d -t test -n "$1" "$2"; }
keys() {
  local window=$1
  shift
  tmux_server send-keys -t "test:$window" "$@"
}

# The window's 25 rows as text, trailing blanks dropped; with_colours keeps
# the colour codes as tmux renders them.
screen_of() { tmux_server capture-pane -p -t "test:$1" 2>/dev/null | sed 's/ *$//'; }
with_colours() { tmux_server capture-pane -p -e -t "test:$1" 2>/dev/null; }
row_of() { screen_of "$1" | sed -n "$2p"; }

fail() {
  echo "FAIL: $*" >&2
  for window in $(tmux_server list-windows -F '#W' 2>/dev/null); do
    echo "--- window $window:" >&2
    screen_of "$window" >&2 || true
  done
  for log in "$work"/*.log "$data"/nodes/*/*.log "$data"/SPELSTAK.ERR; do
    [ -s "$log" ] && { echo "--- $log:" >&2; cat "$log" >&2; }
  done
  exit 1
}

# Waits up to a deadline (seconds, 30 unless given) for a text on a window.
wait_for() {
  local window=$1 text=$2 deadline=$((SECONDS + ${3:-30}))
  until screen_of "$window" | grep -qF -- "$text"; do
    ((SECONDS < deadline)) || fail "no \"$text\" on $window"
    sleep 0.1
  done
}

# Waits for a file to exist and hold a line matching an extended regex.
wait_for_file() {
  local file=$1 pattern=$2 deadline=$((SECONDS + ${3:-30}))
  until [ -f "$file" ] && grep -qE -- "$pattern" "$file"; do
    ((SECONDS < deadline)) || fail "no line /$pattern/ in $file"
    sleep 0.1
  done
}

expect_row() {
  local window=$1 row=$2 pattern=$3 actual
  actual=$(row_of "$window" "$row")
  [[ $actual =~ $pattern ]] || fail "row $row of $window is \"$actual\", not /$pattern/"
}

# A socat pseudo-terminal pair: $work/com1 for the door, $work/caller for
# the terminal program.
start_line_pair() {
  start_background socat pty,raw,echo=0,link="$work/com1" pty,raw,echo=0,link="$work/caller" 2>"$work/socat.log"
  socat_pid=$!
  local deadline=$((SECONDS + 30))
  until [ -e "$work/com1" ] && [ -e "$work/caller" ]; do
    ((SECONDS < deadline)) || fail "socat made no pseudo-terminal pair"
    sleep 0.1
  done
}

# The door as the sysop runs it on a serial line (the example wrapper), in its
# own window (an 8-colour xterm), for Jane Doe on COM 1 at 38400 with ANSI
# and 45 minutes; its exit status lands in $work/door.rc.
start_door_window() {
  write_board_conf "BBS_NAME=The Test Board" MINUTES=45
  new_window sysop "cd '$data' && TERM=xterm SPELSTAK_CONF='$SPELSTAK_CONF' \
'$source_dir/examples/serial-door.sh' '$work/com1' 'Jane Doe' 2>'$work/door-stderr.log'; echo \$? >'$work/door.rc'"
}
