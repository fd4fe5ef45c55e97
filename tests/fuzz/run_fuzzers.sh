#!/bin/bash
# Runs each libFuzzer target for a while over a copy of its seed corpus, with
# its dictionary; stops at the first target that finds anything.
# usage: run_fuzzers.sh BUILD_DIR SECONDS RSS_LIMIT_MB TARGET...
set -euo pipefail
build=$1 seconds=$2 rss_mb=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for target in "$@"; do
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target/
  mkdir -p "$corpus" "$artifacts"
  # The seeds join what earlier runs found; the repository's files stay untouched.
  cp -n "$here/$target/corpus/"* "$corpus/"
  echo "== $target: $seconds s"
  if ! "$build/fuzz_$target" "$corpus" -dict="$here/$target/$target.dict" -timeout=1 -rss_limit_mb="$rss_mb" \
      -max_total_time="$seconds" -artifact_prefix="$artifacts" -print_final_stats=1 \
      > "$build/fuzz_$target.log" 2>&1; then
    tail -n 60 "$build/fuzz_$target.log"
    echo "fuzz_$target found a fault; its input is in $artifacts (log: $build/fuzz_$target.log)" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$build/fuzz_$target.log" || true
  grep -E '#[0-9]+.*DONE' "$build/fuzz_$target.log" | tail -n 1 || true
done
