#!/usr/bin/env bash
# The web pages in a real browser: headless Chromium, driven through the
# playwright-core package pinned in web/package-lock.json, walks a running
# `bestiary serve` by clicks and key presses (web/site_walk.js says what it
# checks). Its downloads equal the command line's bytes, and its .DOC also
# equals the file the terminal program writes after the same keys. The server
# stops on SIGINT with status 0. Skipped without chromium, node, npm or the
# driver (make test-deps installs it).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/shell_lib.sh"
seed=4242

chromium=$(command -v chromium)
if [[ -z $chromium ]] || ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "web browser test skipped: chromium, node or npm is not installed"
  exit 0
fi
source "$here/lib.sh" "$BINARY"

server=""
# Stops the server as Ctrl+C would and fails unless it ends at once with 0.
stop_server() {
  [[ -n $server ]] || return 0
  local pid=$server deadline=$((SECONDS + 5)) status
  server=""
  kill -INT "$pid" 2>/dev/null
  while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    wait "$pid"
    echo "FAIL: the server still ran 5 s after SIGINT" >&2
    return 1
  fi
  wait "$pid"
  status=$?
  if ((status != 0)); then
    echo "FAIL: the server exited with $status after SIGINT; stderr: $(cat "$WORK/server.err")" >&2
    return 1
  fi
}
finish() {
  local status=$?
  stop_server || status=1
  e2e_cleanup
  rm -rf "$WORK"
  exit "$status"
}
trap finish EXIT

# make test-deps installs the driver (npm ci from web/package-lock.json) into
# web/node_modules; the test only looks for it.
driver=$here/web/node_modules
if [[ ! -f $driver/playwright-core/package.json ]]; then
  echo "web browser test skipped: the browser driver is not installed (make test-deps runs npm ci in tests/e2e/web)"
  exit 0
fi

# The terminal program's .DOC after 2 Enter 1 Enter, SPACE, P.
rerolled_title=$("$BINARY" sheet 2 1 --rerolls 1 --seed "$seed" --format json |
  python3 -c 'import json, sys; print(json.load(sys.stdin)["title"])') || fail "sheet 2 1 --rerolls 1"
e2e_start "\"$E2E_BINARY\" --seed $seed; echo EXITED:\$?"
e2e_wait_for "Q U O R V A N E"
e2e_open_allosaurus
e2e_send Space
e2e_wait_for "$rerolled_title"
e2e_send -l P
e2e_wait_for "1. Perry Rhodan"
e2e_end_server

"$BINARY" serve --seed "$seed" >server.out 2>server.err &
server=$!
for _ in $(seq 50); do
  grep -q '^Open http://' server.out && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
base=$(sed -n 's|^Open \(http://[^/]*\)/$|\1|p' server.out)
[[ -n $base ]] || fail "the server did not start: $(cat server.out server.err)"

mkdir downloads
CHROMIUM=$chromium NODE_PATH=$driver timeout 170 node "$here/web/site_walk.js" \
  "$base" "$seed" "$BINARY" "$WORK/downloads" || fail "the browser walk failed"

terminal_doc=$(cd "$E2E_WORK" && ls -- *.DOC 2>/dev/null)
[[ -n $terminal_doc && $(ls "$E2E_WORK") == "$terminal_doc" ]] ||
  fail "the terminal program wrote [$(ls "$E2E_WORK")], expected one .DOC"
[[ -f downloads/$terminal_doc ]] || fail "the browser saved $(cd downloads && ls -- *.DOC), the terminal $terminal_doc"
cmp "downloads/$terminal_doc" "$E2E_WORK/$terminal_doc" >&2 ||
  fail "the browser's $terminal_doc differs from the terminal program's"

stop_server || exit 1
echo "web browser test passed"
