#!/usr/bin/env bash
# The command line from a plain shell, with no terminal at all: help and
# version, the lists, a sheet in both formats, errors and their statuses, and
# an export that cannot be written.
source "$(dirname "$0")/shell_lib.sh" "$1"
trap 'chattr -i "$WORK/locked" 2>/dev/null; chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT

run --version
expect_status 0 "--version"
grep -qxE 'bestiary [0-9]+\.[0-9]+\.[0-9]+' out || fail "version line is [$(cat out)]"

run --help
expect_status 0 "--help"
grep -q '^Usage: bestiary' out || fail "help lacks the usage"

run sets
expect_status 0 "sets"
[[ $(wc -l <out) == 7 && $(sed -n 2p out) == $'2\tDinosaurs\t17' ]] || fail "sets printed [$(cat out)]"

run list 2
[[ $(sed -n 15p out) == $'15\tTyrannosaurus Rex' ]] || fail "list 2 printed [$(cat out)]"

run sheet 2 allo --seed 42
expect_status 0 "sheet as text"
head -n 1 out | grep -q 'Allosaurus - ' || fail "sheet title is [$(head -n 1 out)]"
grep -q $'\r' out && fail "the text format has CR line ends"
grep -q '┌' out || fail "the text format has no UTF-8 box drawing"
cp out sheet.txt

run sheet 2 1 --seed 42 --format doc -o sheet.DOC
expect_status 0 "sheet as doc into a file"
[[ -s sheet.DOC && ! -s out ]] || fail "-o wrote to standard output or nothing"
[[ $(tr -d '\r' <sheet.DOC | iconv -f CP437 -t UTF-8) == "$(cat sheet.txt)" ]] || fail "doc and text differ in content"

run sheet 2 nothing
expect_status 64 "unknown name"
[[ $(wc -l <err) == 1 ]] && grep -q 'no creature "nothing" in set 2' err || fail "unknown name said [$(cat err)]"
run frob
expect_status 64 "unknown command"
run encounter 5 --count 0
expect_status 64 "count 0"

# A port out of range stops serve at once, with one line naming the range;
# nothing listens (a server would still be running when timeout ends it).
for port in 65536 0 -1 abc; do
  timeout 3 setsid "$BINARY" serve --port "$port" </dev/null >out 2>err
  echo $? >status
  expect_status 64 "serve --port $port"
  [[ ! -s out && $(wc -l <err) == 1 ]] && grep -q 'a port is a whole number 1-65535$' err ||
    fail "serve --port $port said [$(cat out)] [$(cat err)]"
done

# Mode bits do not stop root; the immutable flag does, where the file system has it.
mkdir locked
chmod a-w locked
if [[ $(id -u) != 0 ]] || chattr +i locked 2>/dev/null; then
  run export 2 --dir locked
  expect_status 73 "export into a read-only directory"
  grep -qE 'Permission denied|Operation not permitted' err || fail "read-only directory said [$(cat err)]"
  [[ -z $(ls -A locked) ]] || fail "files left in the read-only directory: $(ls -A locked)"
  run sheet 2 1 -o locked/sheet.txt
  expect_status 73 "-o into a read-only directory"
  [[ -z $(ls -A locked) ]] || fail "files left in the read-only directory: $(ls -A locked)"
  chattr -i locked 2>/dev/null
fi

mkdir sheets
run export 5 --seed 42 --dir sheets
expect_status 0 "export of a set"
[[ $(ls sheets | wc -l) == 11 && $(wc -l <out) == 11 ]] || fail "export wrote $(ls sheets | wc -l) files"
"$BINARY" sheet 5 10 --seed 42 --format doc | cmp - sheets/Tarasque.DOC || fail "export and sheet differ"

# --dir makes a missing directory with its parents; a file in the way is an error.
run export 5 10 --seed 42 --dir print/new/deep
expect_status 0 "export into a missing directory"
cmp print/new/deep/Tarasque.DOC sheets/Tarasque.DOC || fail "export into a new directory differs"
touch plainfile
run export 5 10 --dir plainfile/sub
expect_status 73 "export under a plain file"
grep -q 'plainfile' err || fail "the failing directory is not named: [$(cat err)]"
echo "command line test passed"
