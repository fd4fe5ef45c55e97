#!/usr/bin/env bash
# A set as a spreadsheet set to a decimal comma saves it: LibreOffice Calc
# (headless) opens a set whose first description holds typographic quotes,
# dashes and an ellipsis, and saves it with semicolons between the fields.
# The file loads with one warning line, and every sheet equals that of the
# same set written with plain characters and commas.
# Skipped where LibreOffice is not installed (Debian libreoffice-calc-nogui).
source "$(dirname "$0")/shell_lib.sh" "$1"

if ! command -v soffice >/dev/null; then
  echo "spreadsheet locale test skipped: soffice (libreoffice-calc-nogui) is not installed"
  exit 0
fi
export XDG_DATA_HOME=$WORK/data HOME=$WORK

run catalogue 3 -o earth.csv
expect_status 0 "catalogue 3"
# The first creature's description begins with what a word processor makes
# of quotes, an apostrophe, a dash and three dots; its twin with the plain forms.
mkdir fancy plain saved
python3 - <<'PY' || fail "python3 could not write the sets"
import csv
with open("earth.csv", newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
column = rows[0].index("description")
for folder, opening in (("fancy", "\u201cGrey\u201d \u2014 the pack\u2019s leader\u2026 "),
                        ("plain", "\"Grey\" -- the pack's leader... ")):
    changed = [list(row) for row in rows]
    changed[1][column] = opening + changed[1][column]
    with open(folder + "/Earth_Beasts.csv", "w", newline="", encoding="utf-8") as f:
        csv.writer(f, lineterminator="\r\n").writerows(changed)
PY

# Semicolon (59), double quotes (34), UTF-8 (76), from line 1.
timeout 100 soffice --headless --norestore "-env:UserInstallation=file://$WORK/profile" \
  --infilter=CSV:44,34,76,1 --convert-to "csv:Text - txt - csv (StarCalc):59,34,76,1" \
  --outdir saved fancy/Earth_Beasts.csv >soffice.log 2>&1 || fail "soffice failed: $(cat soffice.log)"
saved=saved/Earth_Beasts.csv
[[ -s $saved ]] || fail "LibreOffice wrote no $saved: $(cat soffice.log)"
header=$(head -1 "$saved")
[[ $header =~ ^\"?name\"?\;\"?strength_low && $header != *,* ]] ||
  fail "the saved header is not separated by semicolons: $header"
grep -q '“Grey” — the pack’s leader…' "$saved" || fail "the saved file lost the typographic characters"

run --sets "$saved" sets
expect_status 0 "sets from the semicolon file"
[[ $(tail -1 out) == $'10\tEarth Beasts\t'*$'\t'"$saved" ]] || fail "sets lists: $(tail -1 out)"
expected_warning="$saved:2:description: warning: 5 typographic characters replaced by plain ones, the first here (code page 437 has none of them): ’ by ', “ and ” by \", — by --, … by ..."
[[ $(cat err) == "$expected_warning" ]] || fail "the warning is: $(cat err)"

run --sets "$saved" sheet 10 1 --seed 11
expect_status 0 "sheet 10 1"
grep -q "Alligator - " out || fail "sheet 10 1 does not show the alligator: $(head -3 out)"
[[ $(grep -c warning err) == 1 ]] || fail "sheet 10 1 warns $(grep -c warning err) times: $(cat err)"

run list 3
count=$(wc -l <out)
for ((entry = 1; entry <= count; entry++)); do
  run --sets plain/Earth_Beasts.csv sheet 10 "$entry" --seed 11 --format doc
  expect_status 0 "entry $entry from the plain file"
  mv out expected
  run --sets "$saved" sheet 10 "$entry" --seed 11 --format doc
  expect_status 0 "entry $entry from the saved file"
  cmp -s expected out || fail "entry $entry: the sheet from the spreadsheet's semicolon file differs"
done
grep -qE '"Grey" +-- +the +pack' <(run --sets "$saved" sheet 10 1 --seed 11 --format doc; cat out) ||
  fail "the description does not show its plain forms"
echo "spreadsheet locale test passed"
