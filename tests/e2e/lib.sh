# Helpers for driving the real binary in a private tmux server.
# Source it from a test with the binary path as $1:  source "$(dirname "$0")/lib.sh" "$1"
# The tmux server is always killed when the test exits.

set -u

E2E_BINARY=${1:?usage: $0 path/to/bestiary}
[[ -x $E2E_BINARY ]] || { echo "not an executable: $E2E_BINARY" >&2; exit 2; }
E2E_BINARY=$(cd "$(dirname "$E2E_BINARY")" && pwd)/$(basename "$E2E_BINARY")
command -v tmux >/dev/null || { echo "tmux is needed for the end-to-end tests" >&2; exit 2; }

export LANG=C.UTF-8 LC_ALL=C.UTF-8
E2E_SOCKET="bestiary-e2e-$$-$RANDOM"
E2E_SESSION=main
E2E_WORK=$(mktemp -d)
E2E_TERM=tmux-256color
infocmp "$E2E_TERM" >/dev/null 2>&1 || E2E_TERM=screen

e2e_tmux() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

# The pane as text, every row 80 columns wide (trailing blanks kept).
e2e_capture() { e2e_tmux capture-pane -p -N -t "$E2E_SESSION"; }

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "--- pane ---" >&2
  e2e_capture >&2 2>/dev/null
  exit 1
}

# Starts a shell command in an 80x25 pane, in the test's scratch directory.
# The pane stays open after the command ends so its last output can be read.
e2e_start() {
  local command=$1
  e2e_tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 \
    "cd '$E2E_WORK' && env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=$E2E_TERM bash --norc --noprofile -c '$command'; sleep 600" ||
    e2e_fail "cannot start tmux"
  e2e_tmux set-option -g default-size 80x25 >/dev/null
  e2e_tmux set-window-option -g window-size manual >/dev/null
  e2e_tmux resize-window -t "$E2E_SESSION" -x 80 -y 25 >/dev/null
}

# Starts the binary; when it ends the pane shows "EXITED:<status>".
e2e_start_binary() { e2e_start "\"$E2E_BINARY\"; echo EXITED:\$?"; }

# Sends keys as tmux names them (Enter, BSpace, Escape, Left, ...) or, with
# -l, literally.
e2e_send() { e2e_tmux send-keys -t "$E2E_SESSION" "$@"; }

# Waits until the pane shows the text (fixed string), at most $2 seconds.
e2e_wait_for() {
  local text=$1 timeout=${2:-10}
  local deadline=$((SECONDS + timeout))
  while ((SECONDS <= deadline)); do
    e2e_capture | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  e2e_fail "timed out waiting for: $text"
}

# Waits until the pane no longer shows the text, at most $2 seconds.
e2e_wait_without() {
  local text=$1 timeout=${2:-10}
  local deadline=$((SECONDS + timeout))
  while ((SECONDS <= deadline)); do
    e2e_capture | grep -qF -- "$text" || return 0
    sleep 0.1
  done
  e2e_fail "still showing: $text"
}

# After a run started as "stty -g > before; BINARY; echo EXITED:$?; stty -g > after":
# waits for the exit status and the process to be gone, then checks that the
# terminal is as it was (the same tty modes, the normal screen, a cursor).
e2e_expect_restored() {
  local name=$1 expected_status=$2 pid=$3
  e2e_wait_for "EXITED:$expected_status" 5
  e2e_wait_gone "$pid" 2 || e2e_fail "$name: process $pid still running"
  local deadline=$((SECONDS + 5))
  while [[ ! -s $E2E_WORK/after ]] && ((SECONDS <= deadline)); do sleep 0.1; done
  [[ -s $E2E_WORK/before && -s $E2E_WORK/after ]] || e2e_fail "$name: no tty modes recorded"
  cmp -s "$E2E_WORK/before" "$E2E_WORK/after" ||
    e2e_fail "$name: tty modes changed from $(cat "$E2E_WORK/before") to $(cat "$E2E_WORK/after")"
  [[ $(e2e_tmux display-message -p -t "$E2E_SESSION" '#{alternate_on} #{cursor_flag}') == "0 1" ]] ||
    e2e_fail "$name: still on the alternate screen or without a cursor"
}

# From the menu to the first dinosaur's sheet: 2, Enter, 1, Enter.
e2e_open_allosaurus() {
  e2e_send -l 2
  e2e_send Enter
  e2e_wait_for " DINOSAURS"
  e2e_send -l 1
  e2e_send Enter
  e2e_wait_for "(P) Export as DOC"
}

# Row n (1-based) of the pane, 80 columns.
e2e_row() { e2e_capture | sed -n "${1}p"; }

# Fails unless row n shows exactly the text, padded with blanks to 80 columns.
e2e_assert_row() {
  local number=$1 expected
  expected=$(printf '%-80s' "$2")
  local actual
  actual=$(e2e_row "$number")
  [[ $actual == "$expected" ]] || e2e_fail "row $number is [$actual], expected [$expected]"
}

# Waits until row n shows exactly the text, at most $3 seconds.
e2e_wait_row() {
  local number=$1 expected deadline=$((SECONDS + ${3:-10}))
  expected=$(printf '%-80s' "$2")
  while ((SECONDS <= deadline)); do
    [[ $(e2e_row "$number") == "$expected" ]] && return 0
    sleep 0.1
  done
  e2e_assert_row "$number" "$2"
}

# Process id of the pane's shell, and of the binary running under it.
e2e_pane_pid() { e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_pid}'; }
e2e_binary_pid() {
  local pending=("$(e2e_pane_pid)") pid argument0
  while ((${#pending[@]})); do
    pid=${pending[0]}
    pending=("${pending[@]:1}")
    argument0=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/cmdline" | head -n 1)
    if [[ $argument0 == "$E2E_BINARY" ]]; then
      echo "$pid"
      return 0
    fi
    pending+=($(pgrep -P "$pid"))
  done
  return 1
}

# Waits until the process is gone, at most $2 seconds.
e2e_wait_gone() {
  local pid=$1 deadline=$((SECONDS + ${2:-5}))
  while ((SECONDS <= deadline)); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# Sends what a confused terminal might: bytes no locale decodes, and escape
# sequences that name no key (focus and mouse reports, paste markers, an
# unnamed function key, a colour reply).
e2e_send_stray_input() {
  # 200 bytes in bursts, as typing would bring them: every burst is a read
  # that yields no key.
  for _ in $(seq 40); do e2e_send -H ff 80 fe c3 ff; done
  e2e_send -l $'\e[I\e[O\e[200~\e[201~\e[<0;12;7M\e[M !!\e[57;5~\eOZ\e]11;rgb:ffff/ffff/ffff\a'
}

# Ends the tmux server and waits until it is gone, so that the next
# e2e_start finds no server half-way through exiting.
e2e_end_server() {
  local server
  server=$(e2e_tmux display-message -p '#{pid}' 2>/dev/null)
  e2e_tmux kill-server >/dev/null 2>&1
  [[ -z $server ]] || e2e_wait_gone "$server" 5 || e2e_fail "the tmux server does not end"
}
