# Sourced by every wrapper here: the board's settings read from the sysop's
# file, and the wrapper's errors kept off the caller's line.
#
# The settings file holds KEY=value lines as in /etc/default files: blank
# lines and lines starting with # are skipped, blanks after a value are
# dropped and so is one pair of double or single quotes around it, and
# nothing else is interpreted: the file is read, never run. The keys and
# their defaults are those of read_board_settings below (and board.conf
# beside this file). A wrapper works with no such file, on the defaults.

# Written in at install time: the directory the door and the bridge were
# installed in, and the sysop's settings file of that install. Left empty
# here, in the source tree: the programs are then found on PATH and only the
# file SPELSTAK_CONF names is read.
spelstak_bindir=
spelstak_board_conf=

# Neither telnetd nor every board hands the wrapper a search path; one is
# given only when there is none, so the installer's own is kept.
export PATH=${PATH:-/usr/local/bin:/usr/bin:/bin}

wrapper_name=${0##*/}
wrapper_log=                 # the log errors go to, once known
wrapper_errors_to_terminal=  # set by a wrapper whose standard error is the sysop's terminal
settings_problems=()         # what was wrong in the settings file, logged once the log is known

# One error line, with the date: to the wrapper's log (and the sysop's
# terminal where that is standard error), else to the system log.
wrapper_error() {
  local line
  line="$(date '+%m-%d-%Y %H:%M:%S') $wrapper_name: $*"
  [ -n "$wrapper_errors_to_terminal" ] && printf '%s\n' "$line" >&2
  if [ -n "$wrapper_log" ] && printf '%s\n' "$line" >>"$wrapper_log"; then
    return 0
  fi
  logger -t spelstak "$wrapper_name: $*" 2>/dev/null || true
}

wrapper_fail() {
  local status=$1
  shift
  wrapper_error "$@"
  exit "$status"
}

# A refused command line, found before the node is known: logged in the
# wrappers' log of the data directory, status 2.
wrapper_refuse() {
  wrapper_log_to "$DATA_DIR/nodes/door-errors.log"
  wrapper_fail 2 "$@"
}

# From here on the wrapper's errors go to LOG, and so does the standard error
# of every command it runs (unless it is the sysop's terminal); the problems
# found in the settings file are written there first.
wrapper_log_to() {
  local log=$1 problem
  mkdir -p "${log%/*}" && : >>"$log" || wrapper_fail 1 "cannot write the log $log"
  wrapper_log=$log
  [ -n "$wrapper_errors_to_terminal" ] || exec 2>>"$log"
  for problem in "${settings_problems[@]}"; do
    wrapper_error "$problem"
  done
  settings_problems=()
}

# The sysop's settings file: the one SPELSTAK_CONF names, else the install's.
board_settings_file() {
  if [ -n "${SPELSTAK_CONF:-}" ]; then
    printf '%s' "$SPELSTAK_CONF"
  else
    printf '%s' "$spelstak_board_conf"
  fi
}

# Sets every setting (one variable per key) to its default, then to the value
# the settings file gives. Arguments KEY=value change a default for this
# wrapper. A file SPELSTAK_CONF names that cannot be read ends the wrapper; a
# line that is no KEY=value of a known key, or a value with a control
# character, is noted (and logged once the log is known) and passed over.
read_board_settings() {
  DATA_DIR=/var/lib/spelstak             # the data directory every node shares
  DOOR=${spelstak_bindir:+$spelstak_bindir/}spelstak
  DROP_TOOL=${spelstak_bindir:+$spelstak_bindir/}spelstak-drop
  BBS_NAME="My Board"
  SYSOP_FIRST=John
  SYSOP_LAST=Smith
  MINUTES=60                             # the longest call
  PLAYS_PER_DAY=U                        # U for no limit
  SECURITY_LEVEL=10                      # the callers' level (serial line, telnet)
  CALLER_ANSI=TRUE                       # the serial line's caller has ANSI colour
  NODE_COUNT=8                           # telnet callers at once
  ANSI_BULLETIN=NONE                     # or a path: the colour score bulletin
  PLAIN_BULLETIN=NONE                    # or a path: the plain score bulletin
  local keys=" DATA_DIR DOOR DROP_TOOL BBS_NAME SYSOP_FIRST SYSOP_LAST MINUTES PLAYS_PER_DAY SECURITY_LEVEL \
CALLER_ANSI NODE_COUNT ANSI_BULLETIN PLAIN_BULLETIN "
  local pair
  for pair in "$@"; do
    printf -v "${pair%%=*}" '%s' "${pair#*=}"
  done

  local file line key value number=0
  file=$(board_settings_file)
  [ -n "$file" ] || return 0
  if [ ! -e "$file" ] && [ -z "${SPELSTAK_CONF:-}" ]; then
    return 0 # no settings file of the install: the defaults
  fi
  [ -r "$file" ] || wrapper_fail 1 "cannot read the settings file $file"
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    line=${line%$'\r'}
    [[ $line =~ ^[[:blank:]]*(#|$) ]] && continue
    if [[ ! $line =~ ^[[:blank:]]*([A-Z_]+)=(.*)$ ]] || [[ $keys != *" ${BASH_REMATCH[1]} "* ]]; then
      settings_problems+=("$file line $number is no KEY=value of a known key, passed over")
      continue
    fi
    key=${BASH_REMATCH[1]}
    value=${BASH_REMATCH[2]}
    [[ $value =~ ^(.*[^[:blank:]])?[[:blank:]]*$ ]] && value=${BASH_REMATCH[1]} # blanks at the end are not seen
    if [[ $value =~ ^\"(.*)\"$ ]] || [[ $value =~ ^\'(.*)\'$ ]]; then
      value=${BASH_REMATCH[1]}
    fi
    if [[ $value == *[[:cntrl:]]* ]]; then
      settings_problems+=("$file line $number: $key holds a control character, passed over")
      continue
    fi
    printf -v "$key" '%s' "$value"
  done <"$file"
}
