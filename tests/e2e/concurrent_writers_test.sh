#!/usr/bin/env bash
# Ten runs writing different outputs at once to one -o target that has a
# second hard link: the target is rewritten in place, and whichever run
# finishes last, the file afterwards is one run's output, whole, and both
# names still share it.
source "$(dirname "$0")/shell_lib.sh" "$1"

writers=10
rounds=8
# Outputs of different lengths (1.7 to 4.2 MB), so that any mix of two shows.
for i in $(seq 1 $writers); do
  "$BINARY" encounter 5 --count $((200 + 40 * i)) --seed "$i" -o "expected.$i" </dev/null ||
    fail "writer $i's output alone failed"
done

for round in $(seq 1 $rounds); do
  echo "round $round" >target
  ln -f target other
  inode=$(stat -c %i target)
  pids=()
  for i in $(seq 1 $writers); do
    "$BINARY" encounter 5 --count $((200 + 40 * i)) --seed "$i" -o target </dev/null 2>"err.$i" &
    pids+=($!)
  done
  for i in $(seq 1 $writers); do
    wait "${pids[$((i - 1))]}" || fail "round $round: writer $i failed: $(cat "err.$i")"
  done
  [[ $(stat -c %i target) == "$inode" && $(stat -c %i other) == "$inode" ]] || fail "round $round: the hard link was split"
  whole=
  for i in $(seq 1 $writers); do
    cmp -s target "expected.$i" && whole=$i
  done
  [[ -n $whole ]] || fail "round $round: the target ($(stat -c %s target) bytes) is no writer's complete output"
  echo "round $round: writer $whole's output, whole"
done
[[ -z $(ls -A | grep -vE '^(expected\.[0-9]+|err\.[0-9]+|target|other)$') ]] || fail "left behind: $(ls -A)"
echo "concurrent writers test passed"
