#!/usr/bin/env bash
# -o naming the process's own standard output or error (/dev/stdout,
# /dev/stderr, /dev/fd/N, /proc/self/fd/N) writes that stream as "-o -"
# does: where the shell opened it for appending it appends, into a pipe it
# flows, and output around it keeps its order.
source "$(dirname "$0")/shell_lib.sh" "$1"

"$BINARY" sheet 2 1 --seed 1 >expected </dev/null || fail "the sheet on standard output failed"

for name in /dev/stdout /dev/fd/1 /proc/self/fd/1; do
  printf 'old line\n' >log
  "$BINARY" sheet 2 1 --seed 1 -o "$name" >>log </dev/null 2>err || fail "$name >> log: status $?, $(cat err)"
  { printf 'old line\n'; cat expected; } | cmp -s - log || fail "$name >> log did not append the sheet"

  "$BINARY" sheet 2 1 --seed 1 -o "$name" </dev/null 2>err | cat >piped
  status=${PIPESTATUS[0]}
  [[ $status == 0 ]] || fail "$name into a pipe: status $status, $(cat err)"
  cmp -s piped expected || fail "$name into a pipe: the reader got something else"

  printf 'a much longer old text than the sheet will ever be\n%.0s' {1..200} >replaced
  "$BINARY" sheet 2 1 --seed 1 -o "$name" >replaced </dev/null 2>err || fail "$name > file: $(cat err)"
  cmp -s replaced expected || fail "$name > file does not hold the sheet alone"
done

for name in /dev/stderr /dev/fd/2 /proc/self/fd/2; do
  printf 'old line\n' >log
  "$BINARY" sheet 2 1 --seed 1 -o "$name" 2>>log </dev/null >out || fail "$name 2>> log: status $?"
  [[ ! -s out ]] || fail "$name also wrote standard output"
  { printf 'old line\n'; cat expected; } | cmp -s - log || fail "$name 2>> log did not append the sheet"

  "$BINARY" sheet 2 1 --seed 1 -o "$name" 2>&1 >/dev/null </dev/null | cat >piped
  [[ ${PIPESTATUS[0]} == 0 ]] && cmp -s piped expected || fail "$name into a pipe: the reader got something else"
done

# Lines written before and after the run stay in their places around it.
{ echo before; "$BINARY" sheet 2 1 --seed 1 -o /dev/stdout </dev/null; echo after; } >log
{ echo before; cat expected; echo after; } | cmp -s - log || fail "output around -o /dev/stdout lost its order"

# A closed standard output cannot be written, as for "-o -".
"$BINARY" sheet 2 1 --seed 1 -o /dev/stdout >&- </dev/null 2>err
status=$?
[[ $status == 73 ]] || fail "-o /dev/stdout with standard output closed: status $status"
grep -q '^bestiary: cannot write "/dev/stdout": ' err || fail "closed standard output said [$(cat err)]"

# No hidden temporary is left beside anything written.
[[ -z $(ls -A | grep -vxE 'expected|log|piped|replaced|out|err') ]] || fail "left behind: $(ls -A)"
echo "standard stream output test passed"
