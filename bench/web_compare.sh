#!/usr/bin/env bash
# Two builds of `bestiary serve` under the same load, side by side in one run:
# web_load.sh on each in turn, ROUNDS times, so that whatever else the
# machine does falls on both alike. Prints each run's requests/s and p99
# latency and CPU time per request of server and wrk, then the medians and the
# ratios of requests/s (new to base) and of server and client CPU per request
# (base to new), the fair figure where others share the machine. The load
# average is printed before and after.
# Usage: web_compare.sh <base bestiary> <new bestiary> [seconds] [clients] [rounds]
set -eu
BASE=${1:?usage: $0 base/bestiary new/bestiary [seconds] [clients] [rounds]}
NEW=${2:?usage: $0 base/bestiary new/bestiary [seconds] [clients] [rounds]}
SECONDS_OF_LOAD=${3:-10}
CLIENTS=${4:-200}
ROUNDS=${5:-3}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((round = 1; round <= ROUNDS; round++)); do
  for build in base new; do
    binary=$BASE
    [ "$build" = new ] && binary=$NEW
    bash "$HERE/web_load.sh" "$binary" "$SECONDS_OF_LOAD" "$CLIENTS" >"$WORK/out" 2>&1 || {
      cat "$WORK/out" >&2
      echo "web_compare.sh: the $build build failed under load" >&2
      exit 1
    }
    rate=$(sed -n 's|^requests/s: \([0-9]*\).*|\1|p' "$WORK/out")
    p99=$(sed -n 's|^latency ms:.* p99 \([0-9.]*\) .*|\1|p' "$WORK/out")
    read -r server_us client_us < <(sed -n 's|^cpu us per request: server \([0-9.]*\), wrk \([0-9.-]*\)|\1 \2|p' "$WORK/out")
    echo "round $round $build: $rate requests/s, p99 $p99 ms, cpu us per request: server $server_us, wrk $client_us"
    echo "$rate $p99 $server_us $client_us" >>"$WORK/$build"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
base_rate=$(cut -d' ' -f1 "$WORK/base" | median)
new_rate=$(cut -d' ' -f1 "$WORK/new" | median)
base_p99=$(cut -d' ' -f2 "$WORK/base" | median)
new_p99=$(cut -d' ' -f2 "$WORK/new" | median)
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
base_server=$(cut -d' ' -f3 "$WORK/base" | median)
new_server=$(cut -d' ' -f3 "$WORK/new" | median)
base_client=$(cut -d' ' -f4 "$WORK/base" | median)
new_client=$(cut -d' ' -f4 "$WORK/new" | median)
echo "median cpu us per request: base server $base_server + wrk $base_client, new server $new_server + wrk $new_client," \
  "ratio $(awk -v b="$base_server" -v bc="$base_client" -v n="$new_server" -v nc="$new_client" \
    'BEGIN { printf "%.2f", (b + bc) / (n + nc) }')"
echo "median of $ROUNDS rounds, $CLIENTS clients, ${SECONDS_OF_LOAD} s each, $(nproc) cores:" \
  "base $base_rate requests/s (p99 $base_p99 ms), new $new_rate requests/s (p99 $new_p99 ms)," \
  "ratio $(awk -v n="$new_rate" -v b="$base_rate" 'BEGIN { printf "%.2f", n / b }')"
