#!/usr/bin/env bash
# The program survives its window shrinking below 80x25 and growing back,
# and ends instead of spinning when its terminal goes away.
source "$(dirname "$0")/lib.sh" "$1"

blanks15=$(printf '%15s' '')

e2e_start_binary
e2e_wait_for "Q U O R V A N E"
e2e_send -l 3
e2e_wait_row 22 "$blanks15 ? 3"

e2e_tmux resize-window -t "$E2E_SESSION" -x 60 -y 20
e2e_wait_for "at least 80x25"
e2e_wait_without "Q U O R V A N E"

e2e_tmux resize-window -t "$E2E_SESSION" -x 80 -y 25
e2e_wait_row 2 "$blanks15 Q U O R V A N E  Bestiary"
e2e_wait_row 22 "$blanks15 ? 3"
e2e_wait_without "80x25"

# A larger window shows the grid at the top left and nothing else.
e2e_tmux resize-window -t "$E2E_SESSION" -x 100 -y 30
for _ in $(seq 50); do
  [[ $(e2e_row 2 | wc -L) -eq 100 ]] && break
  sleep 0.1
done
e2e_wait_for "$blanks15 ? 3"
row2=$(e2e_row 2)
[[ $row2 == "$(printf '%-100s' "$blanks15 Q U O R V A N E  Bestiary")" ]] || e2e_fail "row 2 of the larger window: [$row2]"
[[ -z $(e2e_capture | sed -n '26,30p' | tr -d ' ') ]] || e2e_fail "something below the grid"
[[ -z $(e2e_capture | cut -c 81- | tr -d ' \n') ]] || e2e_fail "something right of the grid"
e2e_tmux resize-window -t "$E2E_SESSION" -x 80 -y 25

# Keys typed after the resizes still reach the line entry.
e2e_send BSpace
e2e_wait_row 22 "$blanks15 ? "

# The terminal closes: the hangup ends the program.
pid=$(e2e_binary_pid) || e2e_fail "no process found"
e2e_tmux kill-session -t "$E2E_SESSION"
e2e_wait_gone "$pid" 3 || e2e_fail "still running after its terminal closed (hangup)"
echo "closed terminal: the program ended"

# The same with the hangup signal ignored: the end of input alone ends it.
e2e_start "trap \"\" HUP; \"$E2E_BINARY\"; echo EXITED:\$?"
e2e_wait_for "Q U O R V A N E"
pid=$(e2e_binary_pid) || e2e_fail "no process found"
e2e_tmux kill-session -t "$E2E_SESSION"
e2e_wait_gone "$pid" 3 || e2e_fail "still running after its input ended (hangup ignored)"
echo "ended input: the program ended"
# Without a terminal on standard input: one line on standard error, status 2.
status=0
message=$("$E2E_BINARY" </dev/null 2>&1 >/dev/null) || status=$?
((status == 2)) || e2e_fail "status $status without a terminal, expected 2"
[[ $(wc -l <<<"$message") -eq 1 && $message == *terminal* ]] || e2e_fail "message without a terminal: [$message]"
echo "robustness test passed"
