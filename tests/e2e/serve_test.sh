#!/usr/bin/env bash
# `bestiary serve` as a user meets it: the program it runs, the address it
# prints for every loopback notation, stopping at once whatever the clients
# do, and an address it cannot print.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/shell_lib.sh" "$1"
source "$here/serve_lib.sh"
kill_server_at_exit

# Every start of bestiary but serve's loads no web library.
for library in microhttpd gnutls 'libssl\.' 'libcrypto\.' 'libz\.' brotli httplib; do
  ldd "$BINARY" | grep -q "$library" && fail "bestiary links $library"
done
echo "bestiary links no web library"

# Through a symbolic link the program still finds its server; a copy of the
# program without one says so.
mkdir linked alone
ln -s "$BINARY" linked/bestiary
cp "$BINARY" alone/bestiary
BINARY="$WORK/linked/bestiary" start_server
stop_server_within INT 1000
setsid "$WORK/alone/bestiary" serve </dev/null >alone.out 2>alone.err
status=$?
[[ $status == 69 ]] || fail "serve without its server program: status $status"
grep -q "cannot start the web server $WORK/alone/bestiary-serve: No such file or directory" alone.err ||
  fail "serve without its server program said: $(cat alone.err)"

# The server program is the one beside bestiary, never one on the PATH.
mkdir decoy
printf '#!/bin/sh\necho decoy >"%s/decoy.ran"\n' "$WORK" >decoy/bestiary-serve
chmod +x decoy/bestiary-serve
PATH="$WORK/decoy:$PATH" start_server --seed 1
[[ ! -e decoy.ran ]] || fail "serve ran a bestiary-serve found on the PATH"

# The Host line a browser sends for the printed address, as curl sends it.
status_for() { curl -s -o /dev/null -w '%{http_code}' --max-time 5 "$@"; }
[[ $(status_for "$server_base/?seed=1") == 200 ]] || fail "the printed address $server_base"
stop_server_within TERM 1000

# Every loopback address, in any notation, keeps the Host check, warns of
# nothing, and prints an address that works.
for bind in 127.0.0.2 127.1 ::ffff:127.0.0.1 ::1 0:0:0:0:0:0:0:1; do
  start_server --bind "$bind"
  [[ ! -s $WORK/server.err ]] || fail "--bind $bind: $(cat "$WORK/server.err")"
  [[ $(status_for "$server_base/?seed=1") == 200 ]] || fail "--bind $bind: the printed $server_base does not answer 200"
  [[ $(status_for -H "Host: evil.example" "$server_base/?seed=1") == 421 ]] ||
    fail "--bind $bind: a foreign Host line is served"
  echo "--bind $bind: $server_base, foreign Host refused"
  stop_server_within INT 1000
done

# Ctrl-C or SIGTERM ends it within a second whatever the clients do.
for signal in TERM INT; do
  start_server
  python3 "$here/web/hostile_traffic.py" hold "$server_base" "$server_pid" 10 >hold.out &
  holder=$!
  for _ in $(seq 100); do grep -q holding hold.out && break; sleep 0.05; done
  sleep 1.5
  stop_server_within "$signal" 1000
  kill "$holder" 2>/dev/null
  wait "$holder" 2>/dev/null
done

# Standard output that takes nothing: said, and nothing left serving.
setsid "$BINARY" serve >/dev/full 2>err </dev/null &
pid=$!
for _ in $(seq 100); do process_ended "$pid" && break; sleep 0.05; done
process_ended "$pid" || { kill -KILL "$pid"; fail "serve with standard output on /dev/full kept running"; }
wait "$pid"
status=$?
[[ $status == 73 ]] || fail "serve >/dev/full: status $status, expected 73"
grep -q 'No space left on device' err || fail "serve >/dev/full said: $(cat err)"
echo "serve >/dev/full: 73, $(cat err)"
echo "serve test passed"
