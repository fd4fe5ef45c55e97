#!/usr/bin/env bash
# The formats for other tools from a plain shell, with no terminal: a sheet as
# JSON, Markdown and HTML, JSON files exported into a directory, a habitat's
# encounter table, and a file that cannot be written for want of space.
source "$(dirname "$0")/shell_lib.sh" "$1"
trap 'umount -l "$WORK/full" 2>/dev/null; rm -rf "$WORK"' EXIT

run sheet 5 tarasque --seed 42 --format json
expect_status 0 "sheet as JSON"
[[ $(head -n 1 out) == "{" && $(tail -n 1 out) == "}" ]] || fail "JSON is not one object: [$(head -n 3 out)]"
grep -qx '  "format_version": 2,' out || fail "JSON lacks its format version"
grep -qx '  "seed": 42,' out || fail "JSON lacks the seed"
grep -qx '  "name": "Tarasque",' out || fail "JSON lacks the name"
cp out tarasque.json

run sheet 5 tarasque --seed 42 --format markdown
expect_status 0 "sheet as Markdown"
[[ $(head -n 1 out) == "# Tarasque - P9R300" ]] || fail "Markdown heading is [$(head -n 1 out)]"
grep -q '^| --- |' out || fail "Markdown has no table"

run sheet 5 tarasque --seed 42 --format html
expect_status 0 "sheet as HTML"
[[ $(head -n 1 out) == "<!DOCTYPE html>" ]] || fail "HTML begins [$(head -n 1 out)]"
grep -q '<h1>Tarasque' out || fail "HTML lacks the name"
grep -qiE '<script|<link|src=' out && fail "the HTML page is not self-contained"

mkdir sheets
run export 5 1 tarasque --seed 42 --format json --dir sheets
expect_status 0 "export as JSON"
[[ $(wc -l <out) == 2 && $(sed -n 2p out) == "sheets/Tarasque.json" ]] || fail "export printed [$(cat out)]"
[[ $(ls sheets | wc -l) == 2 ]] || fail "export wrote $(ls sheets)"
cmp -s sheets/Tarasque.json tarasque.json || fail "the exported JSON differs from the sheet's"

run encounter 5 --table --seed 42
expect_status 0 "encounter table"
[[ $(head -n 1 out) == "Habitat 5: Grassland, Savanna, encounter 8-, seed 42" ]] || fail "table caption is [$(head -n 1 out)]"
# Every line fits an 80-column terminal.
[[ $(wc -L <out) -le 80 ]] || fail "the table is $(wc -L <out) columns wide"
# The rows start at the left margin; each animal's description follows indented.
[[ $(grep -E '^ *[0-9]+ ' out | grep -vE '^     ' | awk '{print $1}' | tr '\n' ' ') == "2 3 4 5 6 7 8 9 10 11 12 " ]] ||
  fail "the rolls do not run from 2 to 12: [$(cat out)]"

run encounter 5 --table --count 2
expect_status 64 "--table with --count"
[[ $(wc -l <err) == 1 ]] && grep -q -- '--table and --count' err || fail "--table --count said [$(cat err)]"
run encounter 5 --table --format doc
expect_status 64 "--table as doc"

# A full disk, where a small file system can be mounted: the system's reason,
# and nothing left behind.
mkdir full
if mount -t tmpfs -o size=64k tmpfs full 2>/dev/null; then
  dd if=/dev/zero of=full/filler bs=4096 2>/dev/null
  run export 2 1 --format html --dir full
  expect_status 73 "export onto a full disk"
  grep -q 'No space left on device' err || fail "a full disk said [$(cat err)]"
  run encounter 5 --count 50 --format json -o full/animals.json
  expect_status 73 "-o onto a full disk"
  grep -qx "bestiary: cannot write \"full/animals.json\": No space left on device" err ||
    fail "-o onto a full disk said [$(cat err)]"
  [[ $(ls -A full) == filler ]] || fail "files left on the full disk: $(ls -A full)"
else
  echo "full disk part skipped: cannot mount a small file system here"
fi
echo "formats command line test passed"
