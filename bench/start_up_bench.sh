#!/usr/bin/env bash
# Start-up of `bestiary --version` against the least C++ program that links
# ncursesw and prints one line (least_ncurses), side by side: the two run in
# turn RUNS times each, so that both see the same load. Prints both medians,
# their ratio and whether it is within 1.5x, and the libraries each loads.
# Figures: docs/performance.md.
# Usage: start_up_bench.sh <bestiary> <least_ncurses> [runs]
set -eu
BINARY=${1:?usage: $0 path/to/bestiary path/to/least_ncurses [runs]}
LEAST=${2:?usage: $0 path/to/bestiary path/to/least_ncurses [runs]}
RUNS=${3:-201}

# Microseconds, without starting a process of its own.
now() { local t=${EPOCHREALTIME/./}; echo $((10#$t)); }

ours=()
least=()
for ((i = 0; i < RUNS; i++)); do
  start=$(now)
  "$BINARY" --version >/dev/null
  ours+=($(($(now) - start)))
  start=$(now)
  "$LEAST" >/dev/null
  least+=($(($(now) - start)))
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(((${#@} + 1) / 2))p"; }
ours_median=$(median "${ours[@]}")
least_median=$(median "${least[@]}")
libraries() { ldd "$1" | grep -c '=>'; }
awk -v a="$ours_median" -v b="$least_median" -v n="$RUNS" -v la="$(libraries "$BINARY")" \
  -v lb="$(libraries "$LEAST")" 'BEGIN {
  ratio = a / b
  printf "bestiary --version:  %.2f ms median of %d, %d shared libraries\n", a / 1000, n, la
  printf "least ncursesw program: %.2f ms median of %d, %d shared libraries\n", b / 1000, n, lb
  printf "ratio: %.2f x (target within 1.5 x: %s)\n", ratio, ratio <= 1.5 ? "met" : "NOT met"
}'
