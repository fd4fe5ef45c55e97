#!/usr/bin/env bash
# Long runs of sheets are written as they are made: in every format the peak
# memory of 100,000 animals stays within a few MB of one animal's, a booklet's
# too, and a reader that stops early ends the run at once.
source "$(dirname "$0")/shell_lib.sh" "$1"
command -v python3 >/dev/null || { echo "python3 is needed to measure peak memory" >&2; exit 2; }

# Peak resident memory in KiB of one run, output thrown away (getrusage of the child).
peak_kib() {
  python3 - "$BINARY" "$@" <<'PY'
import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
PY
}

for format in text doc json markdown html; do
  one=$(peak_kib encounter 5 --count 1 --seed 1 --format "$format") || fail "$format: one animal failed"
  many=$(peak_kib encounter 5 --count 100000 --seed 1 --format "$format") || fail "$format: 100000 animals failed"
  (( many - one < 8 * 1024 )) || fail "$format: peak memory $many KiB for 100000 animals, $one KiB for one"
  echo "$format: $one KiB for one animal, $many KiB for 100000"
done

# A booklet lists every animal before the first sheet, yet its contents are
# written as they are rolled: 30,000 animals take no more memory than one.
for format in html markdown; do
  one=$(peak_kib encounter 5 --count 1 --booklet --seed 1 --format "$format") || fail "$format booklet: one animal failed"
  many=$(peak_kib encounter 5 --count 30000 --booklet --seed 1 --format "$format") ||
    fail "$format booklet: 30000 animals failed"
  (( many - one < 3 * 1024 )) || fail "$format booklet: peak memory $many KiB for 30000 animals, $one KiB for one"
  echo "$format booklet: $one KiB for one animal, $many KiB for 30000"
done

# The reader takes 100 bytes of a million animals and goes: the writer stops
# on the closed pipe instead of making the rest.
start=$(date +%s%N)
bytes=$("$BINARY" encounter 5 --count 1000000 --seed 1 --format json </dev/null 2>/dev/null | head -c 100 | wc -c)
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[[ $bytes == 100 ]] || fail "head read $bytes bytes"
(( elapsed_ms < 2000 )) || fail "a closed pipe took $elapsed_ms ms to end the run"
echo "closed pipe after 100 bytes of a million animals: $elapsed_ms ms"
