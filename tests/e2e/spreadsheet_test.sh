#!/usr/bin/env bash
# A set written by a real spreadsheet loads: every built-in set, as catalogue
# writes it, is opened and saved again as CSV by LibreOffice Calc (headless),
# and every creature's sheet from the saved file equals the built-in one.
# Skipped where LibreOffice is not installed (Debian libreoffice-calc-nogui).
source "$(dirname "$0")/shell_lib.sh" "$1"

if ! command -v soffice >/dev/null; then
  echo "spreadsheet test skipped: soffice (libreoffice-calc-nogui) is not installed"
  exit 0
fi
export XDG_DATA_HOME=$WORK/data HOME=$WORK

mkdir original saved
names=(people dinosaurs earth ice_age mythical mars)
for set in 1 2 3 4 5 6; do
  run catalogue "$set" -o "original/${names[set - 1]}.csv"
  expect_status 0 "catalogue $set"
done
# Comma-separated, double quotes, UTF-8 (76), from line 1, both ways.
timeout 100 soffice --headless --norestore "-env:UserInstallation=file://$WORK/profile" \
  --infilter=CSV:44,34,76,1 --convert-to "csv:Text - txt - csv (StarCalc):44,34,76,1" \
  --outdir saved original/*.csv >soffice.log 2>&1 || fail "soffice failed: $(cat soffice.log)"

for set in 1 2 3 4 5 6; do
  file=${names[set - 1]}.csv
  [[ -s saved/$file ]] || fail "LibreOffice wrote no saved/$file: $(cat soffice.log)"
  # The spreadsheet writes its own way; what it keeps must be the same set.
  cmp -s "original/$file" "saved/$file" && fail "saved/$file is byte for byte the original; nothing was re-written"
  run list "$set"
  count=$(wc -l <out)
  for ((entry = 1; entry <= count; entry++)); do
    run sheet "$set" "$entry" --seed 11 --format doc
    mv out expected
    run --sets "saved/$file" sheet 10 "$entry" --seed 11 --format doc
    expect_status 0 "set $set entry $entry from saved/$file"
    cmp -s expected out || fail "set $set entry $entry: the sheet from the spreadsheet's file differs"
  done
done
echo "spreadsheet test passed"
