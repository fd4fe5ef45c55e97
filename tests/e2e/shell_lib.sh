# Shared set-up of the command-line end-to-end tests, which run the binary
# from a plain shell with no terminal. Source it with the binary's path; it
# leaves the test in a fresh scratch directory $WORK, removed at exit unless
# the test sets its own trap.
set -u
BINARY=${1:?usage: $0 path/to/bestiary}
BINARY=$(cd "$(dirname "$BINARY")" && pwd)/$(basename "$BINARY")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 2
export LANG=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the binary detached from any terminal: stdin from /dev/null, no
# controlling terminal, output captured in out, err and status.
run() { setsid "$BINARY" "$@" </dev/null >out 2>err; echo $? >status; }
expect_status() { [[ $(cat status) == "$1" ]] || fail "$2: status $(cat status), expected $1; stderr: $(cat err)"; }
