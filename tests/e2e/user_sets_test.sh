#!/usr/bin/env bash
# A user set on a real terminal: catalogue writes set 3 as a set file, --sets
# adds it to the menu as set 10, its index screen equals set 3's but for the
# title, and key P on a sheet writes the same bytes as the built-in set's.
# A bad set file stops the program before it draws anything.
source "$(dirname "$0")/lib.sh" "$1"

export XDG_DATA_HOME=$E2E_WORK/data
"$E2E_BINARY" catalogue 3 -o "$E2E_WORK/earth.csv" </dev/null || e2e_fail "catalogue 3 failed"

# The index rows below the title, and the export of creature 8 (Grizzly Bear).
index_and_export() {
  local arguments=$1 choice=$2 title=$3
  e2e_start "XDG_DATA_HOME='$XDG_DATA_HOME' \"$E2E_BINARY\" $arguments; echo EXITED:\$?"
  e2e_wait_for "7. Traveller"
  e2e_send -l "$choice"
  e2e_send Enter
  e2e_wait_for "$title"
  e2e_capture | sed -n '2,25p' >"$E2E_WORK/index.$choice"
  e2e_send -l 8
  e2e_send Enter
  e2e_wait_for "Grizzly Bear - "
  e2e_wait_for "(P) Export as DOC"
  e2e_send -l P
  e2e_wait_for "Q U O R V A N E"
  [[ -f $E2E_WORK/Grizzly\ Bear.DOC ]] || e2e_fail "no Grizzly Bear.DOC after set $choice"
  mv "$E2E_WORK/Grizzly Bear.DOC" "$E2E_WORK/grizzly.$choice"
  e2e_end_server
}

index_and_export "--seed 7" 3 " EARTH ANIMALS"
index_and_export "--seed 7 --sets earth.csv" 10 " EARTH"
cmp -s "$E2E_WORK/index.3" "$E2E_WORK/index.10" || e2e_fail "the index of set 10 differs from set 3's"
cmp "$E2E_WORK/grizzly.3" "$E2E_WORK/grizzly.10" >&2 || e2e_fail "the export from set 10 differs from set 3's"

# The menu lists the user set below the seven; a set file in the data directory follows it.
mkdir -p "$XDG_DATA_HOME/bestiary/sets"
cp "$E2E_WORK/earth.csv" "$XDG_DATA_HOME/bestiary/sets/More_Animals.csv"
e2e_start "\"$E2E_BINARY\" --sets earth.csv; echo EXITED:\$?"
e2e_wait_for "7. Traveller"
e2e_assert_row 15 "                10. earth"
e2e_assert_row 16 "                11. More Animals"
e2e_end_server

# A bad file: its problem on stderr, status 65, and nothing drawn.
sed 's/^Bat,1,2,13,/Bat,1,2,104,/' "$E2E_WORK/earth.csv" >"$E2E_WORK/bad.csv"
e2e_start "\"$E2E_BINARY\" --sets bad.csv 2>err; echo EXITED:\$?"
e2e_wait_for "EXITED:65"
grep -qF 'bad.csv:6:dexterity: "104" is out of range; dexterity is 0-103' "$E2E_WORK/err" ||
  e2e_fail "unexpected message: $(cat "$E2E_WORK/err")"
e2e_capture | grep -qF "Q U O R V A N E" && e2e_fail "the menu was drawn"
echo "user sets test passed"
