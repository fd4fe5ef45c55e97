#!/usr/bin/env bash
# Whole-process timing of the command line against the process start-up
# itself (bestiary --version): the export of all six sets into an empty
# directory, one process per set, as DOC and as JSON; one sheet exported as an
# HTML page; and 10000 encounter animals in every format. Figures and what
# limits them: docs/performance.md.
# Usage: command_line_bench.sh <program> [runs]   Prints medians in ms and ratios.
set -eu
BINARY=${1:?usage: $0 path/to/bestiary [runs]}
RUNS=${2:-11}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Microseconds, without starting a process of its own.
now() { local t=${EPOCHREALTIME/./}; echo $((10#$t)); }

# Median wall time in ms of running "$@" RUNS times; SETUP runs untimed before each.
SETUP=:
median_ms() {
  local times=() start
  for ((i = 0; i < RUNS; i++)); do
    eval "$SETUP"
    start=$(now)
    "$@"
    times+=($(($(now) - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((RUNS + 1) / 2))p" | awk '{printf "%.2f", $1 / 1000}'
}

version() { "$BINARY" --version >/dev/null; }
export_all() { for set in 1 2 3 4 5 6; do "$BINARY" export "$set" --dir "$WORK/out" "$@" >/dev/null; done; }
export_html() { "$BINARY" export 5 tarasque --format html --dir "$WORK/out" >/dev/null; }
encounter_in() { "$BINARY" encounter 5 --count 10000 --format "$1" >/dev/null; }

base=$(median_ms version)
SETUP='rm -rf "$WORK/out"; mkdir "$WORK/out"'
exports=$(median_ms export_all)
files=$(ls "$WORK/out" | wc -l)
json=$(median_ms export_all --format json)
json_files=$(ls "$WORK/out"/*.json | wc -l)
html=$(median_ms export_html)
SETUP=:
declare -A animals
for format in text doc json markdown html; do animals[$format]=$(median_ms encounter_in "$format"); done

ratio() { awk -v a="$1" -v b="$2" -v n="$3" 'BEGIN { printf "%.1f", a / (b * n) }'; }
echo "bestiary --version:                         $base ms (median of $RUNS)"
echo "export of sets 1-6 ($files files, 6 processes): $exports ms, $(ratio "$exports" "$base" 6) x --version per process"
echo "export of sets 1-6 as JSON ($json_files files, 6 processes): $json ms, $(ratio "$json" "$base" 6) x --version per process"
echo "export of one sheet as HTML:                $html ms, $(ratio "$html" "$base" 1) x --version"
for format in text doc json markdown html; do
  printf 'encounter 5 --count 10000 --format %-9s %s ms, %s x --version\n' \
    "$format:" "${animals[$format]}" "$(ratio "${animals[$format]}" "$base" 1)"
done
