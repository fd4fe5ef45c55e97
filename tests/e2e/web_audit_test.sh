#!/usr/bin/env bash
# The web pages audited in headless Chromium (web/audit.js): axe-core at WCAG
# 2.2 A and AA on every kind of page at a laptop's and a phone's width,
# Lighthouse's accessibility and best-practices scores of 100, and a walk by
# keyboard alone with a visible focus at every step. Skipped without
# chromium, node or the packages web/package-lock.json pins (make test-deps
# installs them).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/shell_lib.sh"

chromium=$(command -v chromium)
driver=$here/web/node_modules
if [[ -z $chromium ]] || ! command -v node >/dev/null; then
  echo "web audit test skipped: chromium or node is not installed"
  exit 0
fi
for package in playwright-core axe-core lighthouse; do
  if [[ ! -f $driver/$package/package.json ]]; then
    echo "web audit test skipped: $package is not installed (make test-deps runs npm ci in tests/e2e/web)"
    exit 0
  fi
done

source "$here/serve_lib.sh"
finish() {
  local status=$?
  if [[ -n $server_pid ]]; then kill -INT "$server_pid" 2>/dev/null; wait "$server_pid"; fi
  rm -rf "$WORK"
  exit "$status"
}
trap finish EXIT

LANG=C.UTF-8 start_server --seed 4242
base=$server_base

CHROMIUM=$chromium NODE_PATH=$driver timeout 280 node "$here/web/audit.js" "$base" 4242 || fail "the audit failed"
echo "web audit test passed"
