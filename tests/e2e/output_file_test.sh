#!/usr/bin/env bash
# -o writes to what the user named: a link's target, a FIFO as a stream, a
# hard-linked file in place, standard output for "-"; a sticky directory
# lets a user replace their own file and rewrite one they may write; a
# signal during a long write leaves the old file and nothing else; a rewrite
# in place keeps memory flat; help that cannot be written says so.
source "$(dirname "$0")/shell_lib.sh" "$1"
trap 'chattr -i "$WORK/locked" 2>/dev/null; rm -rf "$WORK"' EXIT

"$BINARY" sheet 2 1 --seed 1 >expected

# A symbolic link is followed, also a relative one into another directory.
mkdir sub
echo old >sub/target
ln -s sub/target link
run sheet 2 1 --seed 1 -o link
expect_status 0 "-o through a link"
[[ -L link ]] || fail "the link was replaced"
cmp -s sub/target expected || fail "the link's target does not hold the sheet"
[[ -z $(ls -A sub | grep -v '^target$') ]] || fail "left in the target's directory: $(ls -A sub)"

# A FIFO is written as a stream to its reader and stays a FIFO.
mkfifo pipe
cat pipe >received &
reader=$!
run sheet 2 1 --seed 1 -o pipe
wait "$reader"
expect_status 0 "-o into a FIFO"
[[ -p pipe ]] || fail "the FIFO was replaced"
cmp -s received expected || fail "the FIFO's reader got [$(head -c 80 received)]"

# A device is written, never replaced: a node of the null device of our own,
# since as root a rename over /dev/null itself would succeed.
if mknod null c 1 3 2>/dev/null; then
  run sheet 2 1 --seed 1 -o null
  expect_status 0 "-o onto a device"
  [[ -c null ]] || fail "the device node was replaced"
  rm null
fi

# A file with another name keeps it, and its inode.
echo old >linked
ln linked other
inode=$(stat -c %i linked)
run sheet 2 1 --seed 1 -o linked
expect_status 0 "-o onto a hard-linked file"
[[ $(stat -c %i linked) == "$inode" ]] && cmp -s other expected || fail "the hard link was split"

# "-" is standard output.
run sheet 2 1 --seed 1 -o -
expect_status 0 "-o -"
cmp -s out expected && [[ ! -e ./- ]] || fail "-o - did not write standard output"

# Help and version that cannot be written are failures too.
"$BINARY" --help >/dev/full 2>err
status=$?
[[ $status == 73 ]] && grep -qx 'bestiary: cannot write "standard output": No space left on device' err ||
  fail "--help into a full disk: status $status, [$(cat err)]"
"$BINARY" --version >&- 2>err
[[ $? == 73 ]] || fail "--version into a closed standard output: [$(cat err)]"

[[ -z $(ls -A | grep -vxE 'expected|sub|link|pipe|received|linked|other|out|err|status') ]] ||
  fail "files left behind: $(ls -A)"

# A signal during a long write: status 128 + the signal, the old file whole,
# no temporary left. SIGINT is reset first, since a shell's background job
# would inherit it ignored.
mkdir signalled
echo old >signalled/f
# Started as "long_write &", it becomes the program itself, so $! is its pid.
long_write() {
  cd signalled && exec env --default-signal=INT "$BINARY" encounter 5 --count 200000 -o f </dev/null 2>/dev/null
}
check_signal() {
  local signal=$1 delay=$2 number
  number=$(kill -l "$signal")
  long_write &
  local pid=$!
  sleep "$delay"
  kill "-$signal" "$pid"
  # (bash's own note on the signal is not wanted here)
  { wait "$pid"; } 2>/dev/null
  local status=$?
  [[ $status == $((128 + number)) ]] || fail "SIG$signal after ${delay}s: status $status"
  [[ $(cat signalled/f) == old ]] || fail "SIG$signal after ${delay}s: the old file changed"
  [[ $(ls -A signalled) == f ]] || fail "SIG$signal after ${delay}s: left behind: $(ls -A signalled)"
}
for delay in 0.05 0.3 0.8 1.5; do check_signal TERM "$delay"; done
for signal in INT HUP PIPE; do check_signal "$signal" 0.3; done
echo "signals: the old file whole and nothing else"

# A directory that takes no new files: the file is rewritten in place,
# staged on disk under TMPDIR, so memory stays flat and a signal before the
# copy leaves the old file and nothing in TMPDIR. Mode bits do not stop
# root; the immutable flag does, where the file system has it.
mkdir locked staging
echo old >locked/f
chmod a-w locked
if [[ ! -x /usr/bin/time ]]; then
  echo "rewrite in place part skipped: GNU time (package time) is not installed"
elif [[ $(id -u) != 0 ]] || chattr +i locked 2>/dev/null; then
  peak() { TMPDIR=$WORK/staging /usr/bin/time -f %M "$BINARY" encounter 5 --count "$1" --seed 3 -o locked/f 2>&1 >/dev/null; }
  small=$(peak 1)
  large=$(peak 100000)
  ((large < small + 10240)) || fail "peak memory ${large} kB for 100000 animals, ${small} kB for one"
  "$BINARY" encounter 5 --count 100000 --seed 3 | cmp -s - locked/f || fail "the rewritten file differs from the output"
  echo "rewrite in place: peak ${small} kB for one animal, ${large} kB for 100000"
  echo old >locked/f
  { cd locked && exec env --default-signal=INT TMPDIR="$WORK/staging" "$BINARY" encounter 5 --count 200000 -o f \
    </dev/null 2>/dev/null; } &
  pid=$!
  sleep 0.5
  kill -TERM "$pid"
  { wait "$pid"; } 2>/dev/null
  status=$?
  [[ $status == 143 && $(cat locked/f) == old ]] || fail "SIGTERM while staging: status $status"
  [[ $(ls -A locked) == f && -z $(ls -A staging) ]] || fail "left behind: $(ls -A locked staging)"
  chattr -i locked 2>/dev/null
fi
chmod u+w locked

# A sticky directory, as a user who owns neither it nor every file in it.
if [[ $(id -u) == 0 ]] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  as_nobody() { (cd "$WORK" && setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"); }
  mkdir bin shared
  cp "$BINARY" bin/bestiary
  chmod 755 "$WORK" bin
  chmod 1777 shared
  as_nobody sh -c 'echo old > shared/mine'
  echo old >shared/theirs
  chmod 666 shared/theirs
  inode=$(stat -c %i shared/theirs)
  as_nobody bin/bestiary sheet 2 1 --seed 1 -o shared/mine || fail "the user's own file in a sticky directory"
  as_nobody bin/bestiary sheet 2 1 --seed 1 -o shared/theirs 2>err || fail "a writable file in a sticky directory: $(cat err)"
  cmp -s shared/mine expected && cmp -s shared/theirs expected || fail "the sticky directory's files do not hold the sheet"
  [[ $(stat -c %U:%i shared/theirs) == "root:$inode" ]] || fail "the other user's file changed hands"
  echo old >shared/Allosaurus.DOC
  chmod 666 shared/Allosaurus.DOC
  as_nobody bin/bestiary export 2 1 --dir shared >/dev/null 2>err || fail "export into a sticky directory: $(cat err)"
  [[ $(stat -c %U shared/Allosaurus.DOC) == root && $(cat shared/Allosaurus.DOC) != old ]] ||
    fail "export did not rewrite the other user's file"
  chmod 644 shared/Allosaurus.DOC
  as_nobody bin/bestiary export 2 1 --dir shared >/dev/null 2>err && fail "export over a file the user may not write"
  grep -qx 'bestiary: cannot write "shared/Allosaurus.DOC": Permission denied' err || fail "the error said [$(cat err)]"
  [[ $(ls -A shared | sort | tr '\n' ' ') == "Allosaurus.DOC mine theirs " ]] || fail "left in the sticky directory: $(ls -A shared)"
  echo "sticky directory: own file replaced, writable files rewritten"
else
  echo "sticky directory part skipped: needs root to switch to the user nobody"
fi
echo "output file test passed"
