#!/usr/bin/env bash
# Input that is no key press (undecodable bytes, escape sequences no key
# stands for) changes nothing: not the menu entry, not the index entry, not a
# sheet, and the program keeps running.
source "$(dirname "$0")/lib.sh" "$1"

blanks15=$(printf '%15s' '')
e2e_start_binary
e2e_wait_for "Q U O R V A N E"
pid=$(e2e_binary_pid) || e2e_fail "no process found"

# Waits until the pane has shown the same text for half a second.
settled_capture() {
  local previous current
  previous=$(e2e_capture)
  for _ in $(seq 30); do
    sleep 0.5
    current=$(e2e_capture)
    [[ $current == "$previous" ]] && break
    previous=$current
  done
  printf '%s' "$current"
}

e2e_send -l 2
e2e_wait_row 22 "$blanks15 ? 2"
e2e_send_stray_input
e2e_send -l 0
e2e_wait_row 22 "$blanks15 ? 20"
e2e_send BSpace
e2e_wait_row 22 "$blanks15 ? 2"
echo "menu entry: unchanged"

e2e_send Enter
e2e_wait_for " DINOSAURS"
e2e_send -l 1
e2e_wait_row 23 " 1"
e2e_send_stray_input
e2e_send -l 6
e2e_wait_row 23 " 16"
e2e_send BSpace
e2e_wait_row 23 " 1"
echo "index entry: unchanged"

e2e_send Enter
e2e_wait_for "Allosaurus - "
e2e_wait_row 24 "$blanks15 (SPACE) Reroll     (P) Export as DOC"
sheet=$(settled_capture)
e2e_send_stray_input
[[ $(settled_capture) == "$sheet" ]] || e2e_fail "the sheet changed"
kill -0 "$pid" 2>/dev/null || e2e_fail "the program ended"
echo "sheet: unchanged"

# A real key still acts.
e2e_send -l q
e2e_wait_for "Press any key to continue"
e2e_send -l x
e2e_wait_for "EXITED:0"
echo "stray input test passed"
