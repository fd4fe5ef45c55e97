#!/usr/bin/env bash
# Hostile set files against the real binary, through every front end that
# loads them (sets, serve, the interactive program): values the rules would
# carry past their steps, link loops, pipes and devices, NUL bytes, UTF-16,
# escape sequences, and two creatures of one name. Each ends at once with
# 65 or 66 and lines that say where, or does what it should.
source "$(dirname "$0")/shell_lib.sh" "$1"
trap 'chmod -R u+rwx "$WORK" 2>/dev/null; rm -rf "$WORK"' EXIT

header=$("$BINARY" catalogue 6 </dev/null | head -n 1 | tr -d '\r')
wolf() { echo "${1:-Wolf},${2:-8},${3:-10},14,5,12,11,13,${4:-9},7,1,1,1,-2,cut,C,1,${5:-70},${6:-170},4,Teeth,${7:-1},,,A wolf.,animals"; }
set_file() { local file=$1; shift; { echo "$header"; printf '%s\n' "$@"; } >"$file"; }

# Runs one front end bounded in time (a blocked or serving program is a
# failure), stdin from /dev/null and no terminal.
front_end() {
  local name=$1; shift
  case $name in
    sets) setsid timeout 10 "$BINARY" "$@" sets </dev/null >out 2>err ;;
    serve) setsid timeout 10 "$BINARY" "$@" serve --port 18150 </dev/null >out 2>err ;;
    interactive) setsid timeout 10 "$BINARY" "$@" </dev/null >out 2>err ;;
  esac
  echo $? >status
}

# Every front end: the status and a line of standard error matching a pattern.
expect_everywhere() {
  local status=$1 pattern=$2; shift 2
  for name in sets serve interactive; do
    front_end "$name" "$@"
    expect_status "$status" "$name $*"
    grep -qE -- "$pattern" err || fail "$name $*: stderr lacks [$pattern]: $(cat err)"
  done
}

# Values that pass every column but that the loader would carry past its
# 16-bit steps: the column that brings them back and its highest value.
set_file giant.csv "$(wolf AR-Giant 8 10 9 1 147780)"
expect_everywhere 65 '^giant\.csv:2:weight_high: "147780" makes the strength reach .*; with the rest of this row weight_high is at most [0-9.]+ ' --sets giant.csv
set_file titan.csv "$(wolf G4-Titan 0 0 9 1 300000)"
expect_everywhere 65 '^titan\.csv:2:weight_high: .* is at most [0-9.]+ ' --sets titan.csv
set_file mass.csv "$(wolf Wolf 0 0 0 70 170 3.4E38)"
expect_everywhere 65 '^mass\.csv:2:mass_factor: "3\.4E38" makes the strength reach .* mass_factor is at most [0-9.]+ ' --sets mass.csv

# A link loop, in a sets directory or given, is a path that cannot be read.
mkdir loops
ln -s loop.csv loops/loop.csv
expect_everywhere 66 '^loops/loop\.csv: cannot be read: Too many levels of symbolic links$' --sets loops
expect_everywhere 66 '^loops/loop\.csv: cannot be read: Too many levels of symbolic links$' --sets loops/loop.csv
if [[ $(id -u) != 0 ]]; then
  mkdir -p locked/inner hidden
  set_file locked/inner/wolves.csv "$(wolf)"
  chmod 000 locked
  ln -s ../locked/inner/wolves.csv hidden/wolves.csv
  expect_everywhere 66 '^hidden/wolves\.csv: cannot be read: Permission denied$' --sets hidden
  chmod 755 locked
else
  echo "running as root: no unreadable directory to link into"
fi

# Only regular files are set files: a pipe or a device is refused at once.
mkdir piped
mkfifo piped/pipe.csv
expect_everywhere 66 '^piped/pipe\.csv: cannot be read: it is a pipe \(FIFO\); a set is a regular file$' --sets piped
expect_everywhere 66 '^/dev/zero: cannot be read: it is a character device; a set is a regular file$' --sets /dev/zero
setsid timeout 10 "$BINARY" --sets /dev/stdin sets < <(sleep 5) >out 2>err
echo $? >status
expect_status 66 "--sets /dev/stdin from a pipe"
grep -qF '/dev/stdin: cannot be read: it is a pipe (FIFO)' err || fail "/dev/stdin said: $(cat err)"

# A NUL byte and escape sequences: every problem on a line of its own, echoed
# cells escaped, and no control character reaching the terminal.
{
  echo "$header"
  wolf | sed 's/,Teeth,/,Te\x1b]0;owned\x07th,/'
  wolf Wolf 8 10 9 70 170 | sed 's/,4,Teeth,/,\x00,Teeth,/'
  wolf Wolf 8 10 9 "$(printf '\x1b[2J')" 170
  echo "Wolf,$(head -c 3000000 /dev/zero | tr '\0' 7)x,10,14,5,12,11,13,9,7,1,1,1,-2,cut,C,1,70,170,4,Teeth,1,,,A wolf.,animals"
} >$'dirty\x1b[1m.csv'
front_end sets --sets $'dirty\x1b[1m.csv'
expect_status 65 "dirty file"
[[ $(wc -l <err) == 5 ]] || fail "dirty file: $(wc -l <err) lines: $(cat -v err)"
LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' err && fail "a control character reached standard error: $(cat -v err)"
[[ $(wc -c <err) -lt 2000 ]] || fail "dirty file: $(wc -c <err) bytes of messages"
grep -qF 'dirty\x1B[1m.csv:1:file name: holds a control character, "\x1B" (U+001B, code 27)' err || fail "title: $(cat -v err)"
grep -qF 'dirty\x1B[1m.csv:2:attack: holds a control character, "\x1B" (U+001B, code 27)' err || fail "attack: $(cat -v err)"
grep -qF 'dirty\x1B[1m.csv:3:legs: "\x00" is not a number' err || fail "NUL: $(cat -v err)"
grep -qF 'dirty\x1B[1m.csv:4:weight_low: "\x1B[2J" is not a number' err || fail "escape: $(cat -v err)"
grep -qF 'dirty\x1B[1m.csv:5:strength_low: "7777777777777777777777777777777777777777..." is not a number' err ||
  fail "long cell: $(cat -v err)"

# A UTF-16 file says so.
{ printf '\xff\xfe'; printf '%s\r\n' "$header" "$(wolf)" | iconv -f UTF-8 -t UTF-16LE; } >wide.csv
expect_everywhere 65 '^wide\.csv:1:name: the file is UTF-16; save it as UTF-8$' --sets wide.csv

# A file name with a line break is listed on one row.
set_file $'Two\nLines.csv' "$(wolf)"
run --sets $'Two\nLines.csv' sets
expect_status 0 "a file name with a line break"
[[ $(wc -l <out) == 8 && $(tail -n 1 out) == $'10\tTwo Lines\t1\tTwo\\nLines.csv' ]] || fail "sets listed: $(cat -A out)"

# Two creatures of one name: two files, each listed once.
set_file pack.csv "$(wolf)" "$(wolf)"
run --sets pack.csv export 10 --format text --dir pack --seed 1
expect_status 0 "export of two wolves"
[[ $(cat out) == $'pack/Wolf.txt\npack/Wolf-2.txt' ]] || fail "export listed: $(cat out)"
[[ -s pack/Wolf.txt && -s pack/Wolf-2.txt ]] || fail "export wrote: $(ls pack)"
echo "hostile sets test passed"
