#!/usr/bin/env bash
# --seed on a real terminal: the keys 2, Enter, 1, Enter, P write the same
# bytes as the sheet command with that seed, and the restart after the export
# takes the seed again.
source "$(dirname "$0")/lib.sh" "$1"

e2e_start "\"$E2E_BINARY\" --seed 4242; echo EXITED:\$?"
for round in 1 2; do
  e2e_wait_for "Q U O R V A N E"
  e2e_wait_for "7. Traveller"
  e2e_open_allosaurus
  e2e_send -l P
  e2e_wait_for "Q U O R V A N E"
  [[ -f $E2E_WORK/Allosaurus.DOC ]] || e2e_fail "no Allosaurus.DOC after round $round"
  "$E2E_BINARY" sheet 2 1 --seed 4242 --format doc </dev/null | cmp - "$E2E_WORK/Allosaurus.DOC" >&2 ||
    e2e_fail "round $round: the export differs from the sheet command"
  rm "$E2E_WORK/Allosaurus.DOC"
done
e2e_open_allosaurus
e2e_send -l Q
e2e_wait_for "Press any key to continue"
e2e_send -l x
e2e_wait_for "EXITED:0"
echo "seed test passed"
