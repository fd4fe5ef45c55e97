#!/usr/bin/env bash
# The program owns the terminal only while it runs: Ctrl-S and Ctrl-Q are
# keys, Ctrl-\ ends it like the other signals with the terminal restored, and
# a terminal it cannot draw on, or output that goes elsewhere, is refused
# before anything is sent.
source "$(dirname "$0")/lib.sh" "$1"

blanks15=$(printf '%15s' '')

# Flow control would freeze the display at Ctrl-S until Ctrl-Q.
e2e_start "stty -g > before; \"$E2E_BINARY\"; echo EXITED:\$?; stty -g > after"
e2e_wait_for "Q U O R V A N E"
pid=$(e2e_binary_pid) || e2e_fail "no process found"
e2e_send C-s
e2e_send -l 3
e2e_wait_row 22 "$blanks15 ? 3" 3
e2e_send C-q
e2e_send -l 1
e2e_wait_row 22 "$blanks15 ? 31" 3
echo "Ctrl-S: the display goes on"

e2e_send 'C-\'
e2e_expect_restored "Ctrl-\\" 131 "$pid"
e2e_end_server
echo "Ctrl-\\: restored, status 131"

# A terminal without an alternate screen keeps the program's last rows after
# it ends: the shell's prompt starts on a line of its own below them.
e2e_start "TERM=vt100 \"$E2E_BINARY\"; echo EXITED:\$?"
e2e_wait_for "Q U O R V A N E"
e2e_open_allosaurus
e2e_send -l q
e2e_wait_for "Press any key to continue"
e2e_send -l x
e2e_wait_for "EXITED:0"
exited_row=$(e2e_capture | grep -n "EXITED:" | cut -d: -f1)
[[ $(e2e_row "$exited_row") =~ ^EXITED:0\ *$ ]] || e2e_fail "the prompt shares its row: [$(e2e_row "$exited_row")]"
[[ $(e2e_row $((exited_row - 1))) == "Press any key to continue"* ]] || e2e_fail "the program's last row is gone"
e2e_end_server
echo "TERM=vt100: the prompt starts below the program's last row"

# Refused at start: status 2, one line on standard error, nothing on the
# terminal and its modes as they were.
check_refusal() {
  local name=$1 command=$2 expected_words=$3
  rm -f "$E2E_WORK"/{before,after,err,out}
  e2e_start "stty -g > before; $command; echo EXITED:\$?; stty -g > after"
  e2e_wait_for "EXITED:" 5
  e2e_wait_for "EXITED:2" 1
  for _ in $(seq 50); do [[ -s $E2E_WORK/after ]] && break; sleep 0.1; done
  cmp -s "$E2E_WORK/before" "$E2E_WORK/after" || e2e_fail "$name: tty modes changed"
  [[ $(wc -l <"$E2E_WORK/err") -eq 1 ]] || e2e_fail "$name: standard error is [$(cat "$E2E_WORK/err")]"
  grep -qF -- "$expected_words" "$E2E_WORK/err" || e2e_fail "$name: [$(cat "$E2E_WORK/err")] names no $expected_words"
  [[ ! -s $E2E_WORK/out ]] || e2e_fail "$name: something was written: [$(cat -v "$E2E_WORK/out")]"
  [[ $(e2e_tmux display-message -p -t "$E2E_SESSION" '#{alternate_on}') == 0 ]] || e2e_fail "$name: alternate screen"
  [[ $(e2e_capture | grep -v '^ *$') == "EXITED:2"* ]] || e2e_fail "$name: the terminal shows more than the status"
  e2e_end_server
  echo "$name: refused with status 2: $(cat "$E2E_WORK/err")"
}

check_refusal "TERM=dumb" "TERM=dumb \"$E2E_BINARY\" 2> err" "cannot place the cursor"
check_refusal "output to a file" "\"$E2E_BINARY\" > out 2> err" "standard output"
echo "terminal modes test passed"
