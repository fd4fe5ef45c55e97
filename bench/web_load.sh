#!/usr/bin/env bash
# Load on `bestiary serve`: CLIENTS concurrent keep-alive connections on
# loopback for SECONDS (each wrk thread stops after MAX_RESPONSES answers
# too), over the sheets, indexes, animals and downloads of web_load.lua.
# Prints requests/s, latency percentiles, errors and the server's resident
# memory, sampled every second from /proc, and the CPU time per request of the
# server (from /proc) and of wrk (from GNU time, when installed); fails when any
# answer is not 2xx or 3xx or any socket error happens. Figures:
# docs/performance.md.
# WEB_LOAD_MIX=sheets asks for sheet pages alone.
# Usage: web_load.sh <program> [seconds] [clients]
set -eu
BINARY=${1:?usage: $0 path/to/bestiary [seconds] [clients]}
SECONDS_OF_LOAD=${2:-10}
CLIENTS=${3:-200}
THREADS=2
# What is asked for: the whole mix of web_load.lua, or its sheet pages alone.
MIX=${WEB_LOAD_MIX:-mix}
MAX_RESPONSES=2000000
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
SERVER=
cleanup() {
  if [ -n "$SERVER" ] && kill -0 "$SERVER" 2>/dev/null; then kill "$SERVER"; wait "$SERVER" || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

command -v wrk >/dev/null || { echo "web_load.sh: wrk is missing (make bench installs it)" >&2; exit 2; }

# A port nothing answers on: bash's own connect is refused there. Where
# several people share the machine, WEB_LOAD_PORTS=FIRST-LAST keeps to a range
# of one's own.
PORTS=${WEB_LOAD_PORTS:-20080-20479}
free_port() {
  local port
  for ((port = ${PORTS%-*}; port <= ${PORTS#*-}; port++)); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "$port"; return; fi
  done
  echo "web_load.sh: no free port in $PORTS" >&2
  exit 2
}

# kB of a /proc status field of the server.
memory() { awk -v field="$1:" '$1 == field { print $2 }' "/proc/$SERVER/status"; }
# The server's user and system time so far, in clock ticks (the command's
# name, in brackets, may hold spaces: the fields are counted after it).
cpu_ticks() { sed 's/.*) //' "/proc/$SERVER/stat" | awk '{ print $12 + $13 }'; }

PORT=$(free_port)
LANG=C.UTF-8 "$BINARY" serve --port "$PORT" --seed 1 >"$WORK/out" 2>"$WORK/err" &
SERVER=$!
for ((i = 0; i < 100; i++)); do
  grep -q '^Open http' "$WORK/out" && break
  kill -0 "$SERVER" 2>/dev/null || { cat "$WORK/err" >&2; exit 1; }
  sleep 0.05
done
grep -q '^Open http' "$WORK/out" || { echo "web_load.sh: the server did not start" >&2; exit 1; }

rss_before=$(memory VmRSS)
(
  while kill -0 "$SERVER" 2>/dev/null; do
    memory VmRSS >>"$WORK/rss"
    sleep 1
  done
) &
SAMPLER=$!

TIMED=()
[ -x /usr/bin/time ] && TIMED=(/usr/bin/time -f '%U %S' -o "$WORK/time")
ticks_before=$(cpu_ticks)
"${TIMED[@]}" timeout $((SECONDS_OF_LOAD + 30)) wrk --threads "$THREADS" --connections "$CLIENTS" --duration "${SECONDS_OF_LOAD}s" \
  --timeout 5s --script "$HERE/web_load.lua" "http://127.0.0.1:$PORT/" -- "$MAX_RESPONSES" "$MIX" >"$WORK/wrk" 2>&1 || {
  cat "$WORK/wrk" >&2
  echo "web_load.sh: wrk failed" >&2
  exit 1
}
ticks_after=$(cpu_ticks)
kill "$SAMPLER"
wait "$SAMPLER" 2>/dev/null || true
sleep 1
kill -0 "$SERVER" 2>/dev/null || { echo "web_load.sh: the server died under load" >&2; cat "$WORK/err" >&2; exit 1; }
rss_after=$(memory VmRSS)
rss_peak=$(memory VmHWM)
threads=$(memory Threads)

echo "bestiary serve --port $PORT --seed 1: $CLIENTS connections from $THREADS wrk threads, $MIX" \
  "for ${SECONDS_OF_LOAD} s, $(nproc) cores"
grep -v '^result ' "$WORK/wrk" | grep -E 'requests/s|latency ms|Non-2xx|Socket errors' || true
echo "server VmRSS kB: before $rss_before, every second: $(tr '\n' ' ' <"$WORK/rss")"
echo "server VmRSS kB after the load: $rss_after; peak (VmHWM): $rss_peak; threads: $threads"

result=$(grep '^result ' "$WORK/wrk") || { cat "$WORK/wrk" >&2; echo "web_load.sh: no result from wrk" >&2; exit 1; }
field() { sed -n "s/.* $1=\([0-9]*\).*/\1/p" <<<"$result"; }
errors=0
for name in unexpected connect read write timeout; do errors=$((errors + $(field "$name"))); done
echo "errors: $errors (answers not 2xx/3xx $(field unexpected), connect $(field connect)," \
  "read $(field read), write $(field write), timeout $(field timeout))"
requests=$(field requests)
if [ "$requests" -gt 0 ]; then
  server_us=$(awk -v t=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" -v n="$requests" \
    'BEGIN { printf "%.1f", t / hz * 1e6 / n }')
  client_us=-
  [ -s "$WORK/time" ] && client_us=$(awk -v n="$requests" '{ printf "%.1f", ($1 + $2) * 1e6 / n }' "$WORK/time")
  echo "cpu us per request: server $server_us, wrk $client_us"
fi
if [ "$requests" -eq 0 ] || [ "$errors" -ne 0 ]; then
  echo "web_load.sh: FAILED" >&2
  exit 1
fi
