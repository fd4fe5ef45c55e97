#!/usr/bin/env bash
# While the window is too small for the grid, keys are dropped: nothing acts
# unseen, and the screen comes back as it was.
source "$(dirname "$0")/lib.sh" "$1"

blanks15=$(printf '%15s' '')

# Types the keys (tmux names) into a window too small for the grid, then
# makes it fit again.
type_unseen() {
  e2e_tmux resize-window -t "$E2E_SESSION" -x 60 -y 20
  e2e_wait_for "at least 80x25"
  e2e_send "$@"
  sleep 0.5
  e2e_tmux resize-window -t "$E2E_SESSION" -x 80 -y 25
  for _ in $(seq 50); do
    e2e_capture | grep -qF "80x25" || return 0
    sleep 0.1
  done
  e2e_fail "the size notice stays after the window fits again"
}

e2e_start_binary
e2e_wait_for "Q U O R V A N E"
e2e_send -l 2
e2e_send Enter
e2e_wait_for " DINOSAURS"
e2e_send -l 1
e2e_wait_row 23 " 1"
type_unseen 7 Enter
e2e_wait_for " DINOSAURS"
e2e_assert_row 23 " 1"
echo "index entry: nothing typed unseen"

e2e_send Enter
e2e_wait_for "Allosaurus - "
e2e_wait_row 24 "$blanks15 (SPACE) Reroll     (P) Export as DOC"
sheet=$(e2e_capture)
type_unseen P
sleep 0.5
[[ $(e2e_capture) == "$sheet" ]] || e2e_fail "the sheet changed"
[[ -z $(ls -A "$E2E_WORK") ]] || e2e_fail "a file was exported unseen: $(ls -A "$E2E_WORK")"
echo "sheet: nothing exported unseen"

# Keys typed once the grid is back act as always.
e2e_send -l r
e2e_wait_for "Q U O R V A N E"
echo "size notice keys test passed"
