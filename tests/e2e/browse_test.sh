#!/usr/bin/env bash
# Browsing on a real terminal: a dinosaur sheet and its reroll, the way back
# to the index, and a letter jump that hands the index over to the browse.
source "$(dirname "$0")/lib.sh" "$1"

blanks15=$(printf '%15s' '')
e2e_start_binary
e2e_wait_for "Q U O R V A N E"
e2e_open_allosaurus
e2e_wait_for "Allosaurus - "
e2e_wait_row 24 "$blanks15 (SPACE) Reroll     (P) Export as DOC"

# Strength 75-100 and hit points 40-50 become 27-31 and 19-22 on the sheet's
# scale; a roll lands one below the minimum up to below the maximum, so the
# floors show 26-30 and 18-21. Weights 2000-10000 lb show 900-990 kg or
# 1.00-4.50 t.
read_allosaurus() {
  local attributes weight
  attributes=$(e2e_row 3)
  weight=$(e2e_row 5)
  [[ $attributes =~ STRENGTH\ +:\ *([0-9]+)│.*ENDURANCE\ +:\ *([0-9]+)│ ]] ||
    e2e_fail "no attribute box on row 3"
  strength=${BASH_REMATCH[1]}
  hit_points=${BASH_REMATCH[2]}
  ((strength >= 26 && strength <= 30)) || e2e_fail "strength $strength outside 26-30"
  ((hit_points >= 18 && hit_points <= 21)) || e2e_fail "hit points $hit_points outside 18-21"
  [[ $weight =~ Weight:\ *([0-9.]+)\ (kg|t)│ ]] || e2e_fail "no weight cell on row 5"
  weight_cell="${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
  case ${BASH_REMATCH[2]} in
    kg) awk -v kg="${BASH_REMATCH[1]}" 'BEGIN { exit !(kg >= 900 && kg <= 990) }' || e2e_fail "weight $weight_cell" ;;
    t) awk -v t="${BASH_REMATCH[1]}" 'BEGIN { exit !(t >= 1 && t <= 4.5) }' || e2e_fail "weight $weight_cell" ;;
  esac
}

read_allosaurus
before="$strength $hit_points $weight_cell"
changed=0
# One fraction moves all three together; a reroll may land on the same floors,
# so allow a few.
for attempt in 1 2 3 4 5; do
  sheet_before=$(e2e_capture)
  e2e_send Space
  deadline=$((SECONDS + 3))
  while ((SECONDS <= deadline)) && [[ $(e2e_capture) == "$sheet_before" ]]; do sleep 0.1; done
  e2e_wait_row 24 "$blanks15 (SPACE) Reroll     (P) Export as DOC"
  e2e_wait_for "Allosaurus - "
  read_allosaurus
  if [[ "$strength $hit_points $weight_cell" != "$before" ]]; then
    changed=1
    break
  fi
done
((changed)) || e2e_fail "five rerolls left strength, hit points and weight at $before"

# A key that is not a letter leaves the sheet for the index screen.
e2e_send -l .
e2e_wait_row 1 " DINOSAURS"
e2e_wait_row 23 " "

# Entry 0 on the index restarts. A letter on a sheet opened from the index
# sets a jump; the next choice on the index that does not begin with it is
# handed to the browse.
e2e_send -l 0
e2e_send Enter
e2e_wait_for "Q U O R V A N E"
e2e_send -l 3
e2e_send Enter
e2e_wait_for " EARTH ANIMALS"
e2e_send -l 1
e2e_send Enter
e2e_wait_for "Alligator - "
e2e_send -l L
e2e_wait_row 1 " EARTH ANIMALS"
e2e_send -l 1
e2e_send Enter
e2e_wait_for "Leopard - "
e2e_send -l .
e2e_wait_for "Lion - "
[[ $(e2e_row 1) == *" Lion - "* ]] || e2e_fail "the title row does not name the lion"
echo "browse test passed"
