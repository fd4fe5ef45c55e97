#!/usr/bin/env bash
# A long stream of sheets against only moving its bytes: for each format,
# `encounter 5 --count COUNT --seed 1` and `cat` of the same output from a
# file, run in turn (a warm-up pair, then PAIRS pairs), both into /dev/null.
# Prints each format's output size, the median CPU time (user + system) of
# each side and the ratio of each pair's CPU times: median and min-max.
# Figures and what bounds them: docs/performance.md.
# Usage: stream_vs_cat.sh <program> [pairs] [count]
set -eu
BINARY=${1:?usage: $0 path/to/bestiary [pairs] [count]}
PAIRS=${2:-7}
COUNT=${3:-10000}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# CPU time in ms (user + system) of running "$@" with its output thrown away:
# perf's task clock where perf may count it (microseconds), the shell's
# resource usage otherwise (as coarse as the kernel's tick).
if perf stat -x, -e task-clock true >/dev/null 2>&1; then
  cpu_ms() {
    perf stat -x, -e task-clock -o "$WORK/stat" "$@" >/dev/null
    awk -F, '/task-clock/ { printf "%.2f", $1 }' "$WORK/stat"
  }
else
  cpu_ms() {
    local TIMEFORMAT='%3U %3S' times
    times=$({ time "$@" >/dev/null; } 2>&1)
    awk -v t="$times" 'BEGIN { split(t, p, " "); printf "%.1f", (p[1] + p[2]) * 1000 }'
  }
fi

median() { sort -g | awk '{ v[NR] = $1 } END { printf "%s", v[int((NR + 1) / 2)] }'; }

printf '%-9s %9s %12s %10s %8s %s\n' format bytes "bestiary ms" "cat ms" ratio "(min-max)"
for format in doc text json markdown html; do
  out="$WORK/$format.out"
  "$BINARY" encounter 5 --count "$COUNT" --seed 1 --format "$format" >"$out"
  cpu_ms "$BINARY" encounter 5 --count "$COUNT" --seed 1 --format "$format" >/dev/null
  cpu_ms cat "$out" >/dev/null
  own=() moved=() ratios=()
  for ((i = 0; i < PAIRS; i++)); do
    a=$(cpu_ms "$BINARY" encounter 5 --count "$COUNT" --seed 1 --format "$format")
    b=$(cpu_ms cat "$out")
    own+=("$a") moved+=("$b")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')")
  done
  printf '%-9s %9s %12s %10s %8s (%s-%s)\n' "$format" "$(stat -c %s "$out")" \
    "$(printf '%s\n' "${own[@]}" | median)" "$(printf '%s\n' "${moved[@]}" | median)" \
    "$(printf '%s\n' "${ratios[@]}" | median)" \
    "$(printf '%s\n' "${ratios[@]}" | sort -g | head -1)" "$(printf '%s\n' "${ratios[@]}" | sort -g | tail -1)"
done
