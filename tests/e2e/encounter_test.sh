#!/usr/bin/env bash
# The Traveller side on a real terminal: animals of one habitat one after the
# other, then a typed character profile's sheet.
source "$(dirname "$0")/lib.sh" "$1"

e2e_start_binary
e2e_wait_for "Q U O R V A N E"
e2e_send -l 7
e2e_send Enter
e2e_wait_for "Ocean Bottom"
e2e_send -l 5
e2e_send Enter
e2e_wait_for "(P) Export as DOC"
e2e_wait_for "Habitat: Grassland, Savanna"
first=$(e2e_capture)
# Any other key that is not a letter brings the next animal of the habitat.
e2e_send -l .
deadline=$((SECONDS + 10))
while ((SECONDS <= deadline)) && [[ $(e2e_capture) == "$first" ]]; do sleep 0.1; done
[[ $(e2e_capture) != "$first" ]] || e2e_fail "no next animal"
e2e_wait_for "(P) Export as DOC"
e2e_wait_for "Habitat: Grassland, Savanna"

e2e_send -l R
e2e_wait_for "Q U O R V A N E"
e2e_send -l 9
e2e_send Enter
e2e_wait_for "SDEIES? "
e2e_send -l 789a8b
e2e_send Enter
# Strength 10, dexterity 11, hit points 12, intelligence 13: a 31-character
# title after 25 blanks.
e2e_wait_row 1 "$(printf '%25s' '')TRAVELLER UPP : 789a8b - ABCD00"
e2e_wait_for "(P) Export as DOC"
echo "encounter test passed"
