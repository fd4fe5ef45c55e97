#!/usr/bin/env bash
# The main menu on a real terminal: its rows, line entry with a refused
# character and Backspace, and the way out through a sheet's Q key.
source "$(dirname "$0")/lib.sh" "$1"

blanks15=$(printf '%15s' '')
e2e_start_binary
# The entry row is drawn last: once it stands, the whole menu does.
e2e_wait_row 22 "$blanks15 ? "

expected_rows=(
  ""
  "$blanks15 Q U O R V A N E  Bestiary"
  ""
  "      (SPACE) = Reroll Stats, (P) = Create a DOC, Any other (KEY) = NEXT"
  ""
  ""
  "$blanks15 1. Perry Rhodan"
  ""
  "$blanks15 2. Dinosaurs"
  ""
  "$blanks15 3. Earth Animals"
  ""
  "$blanks15 4. Prehistoric Animals"
  ""
  "$blanks15 5. Mythical Animals"
  ""
  "$blanks15 6. Space 1889"
  ""
  "$blanks15 7. Traveller (animal encounters from FIRST IN)"
  ""
  ""
  "$blanks15 ? "
  ""
  ""
  ""
)
for row in $(seq 1 25); do
  e2e_assert_row "$row" "${expected_rows[row - 1]}"
done

# Black on bright white from the first row to the last.
colours=$(e2e_tmux capture-pane -p -e -t "$E2E_SESSION" | head -n 1)
[[ $colours == *$'\e[30m'*$'\e[107m'* || $colours == *$'\e[30;107m'* ]] ||
  e2e_fail "menu is not black on bright white: $(printf '%q' "$colours")"

# The cursor blinks at the entry position (row 22, column 19).
deadline=$((SECONDS + 5))
until [[ $(e2e_tmux display-message -p -t "$E2E_SESSION" '#{cursor_flag} #{cursor_y} #{cursor_x}') == "1 21 18" ]]; do
  ((SECONDS <= deadline)) || e2e_fail "text cursor not at the entry position"
  sleep 0.1
done

e2e_send -l 12a
e2e_wait_row 22 "$blanks15 ? 12"
e2e_send BSpace
e2e_wait_row 22 "$blanks15 ? 1"

# The Traveller side needs no catalogue: a habitat, then its first animal's
# sheet, where Q ends the program after one more key.
e2e_send BSpace
e2e_wait_row 22 "$blanks15 ? "
e2e_send -l 7
e2e_send Enter
e2e_wait_for "Ocean Bottom"
e2e_send -l 1
e2e_send Enter
e2e_wait_for "(P) Export as DOC"
e2e_send -l q
e2e_wait_for "Press any key to continue"
e2e_send -l x
e2e_wait_for "EXITED:0"
[[ $(e2e_tmux display-message -p -t "$E2E_SESSION" '#{alternate_on} #{cursor_flag}') == "0 1" ]] ||
  e2e_fail "the terminal is still on the alternate screen or without its cursor"
echo "menu test passed"
