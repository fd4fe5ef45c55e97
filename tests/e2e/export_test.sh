#!/usr/bin/env bash
# Exporting on a real terminal: the Tarasque file in the working directory
# matches the expected bytes, and the menu is back on the screen.
source "$(dirname "$0")/lib.sh" "$1"

expected="$(cd "$(dirname "$0")" && pwd)/expected/Tarasque.DOC"
[[ -f $expected ]] || e2e_fail "missing $expected"

e2e_start_binary
e2e_wait_for "Q U O R V A N E"
e2e_send -l 5
e2e_send Enter
e2e_wait_for " FANTASY ANIMALS"
e2e_send -l 10
e2e_send Enter
e2e_wait_for "Tarasque - P9R300"
e2e_wait_for "(P) Export as DOC"
e2e_send -l P
e2e_wait_for "Q U O R V A N E"
e2e_wait_for "1. Perry Rhodan"
[[ -f $E2E_WORK/Tarasque.DOC ]] || e2e_fail "no Tarasque.DOC in the working directory"
cmp "$E2E_WORK/Tarasque.DOC" "$expected" >&2 || e2e_fail "Tarasque.DOC differs from $expected"
[[ $(ls "$E2E_WORK") == Tarasque.DOC ]] || e2e_fail "unexpected files: $(ls "$E2E_WORK")"
echo "export test passed"
