#!/bin/bash
# The HTML play sheets as a browser prints them: a sheet of each body plan, an
# animal and a profile on one page each, on A4 and on Letter; a set booklet
# and a habitat booklet with title, contents (and the 2D6 table) sharing the
# first page, then a page per creature. Each page holds the creature's name, every
# attack roll's damage, the footer's seed and one box per wound mark. On a
# 390 px wide screen nothing is cut off. Needs chromium and poppler-utils;
# skipped without them.
source "$(dirname "$0")/shell_lib.sh"

if ! command -v chromium >/dev/null || ! command -v pdftotext >/dev/null; then
  echo "printed sheets test skipped: chromium or poppler-utils is not installed"
  exit 0
fi

print_pdf() {  # page.html -> page.pdf
  chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf="$WORK/${1%.html}.pdf" \
    "file://$WORK/$1" >/dev/null 2>&1
  [[ -s ${1%.html}.pdf ]] || fail "$1 was not printed"
}
pages_of() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }

# Checks every page of a printed sheet against the sheet's JSON: PDF, JSON,
# first page of the sheets.
check_pages() {
  python3 - "$1" "$2" "$3" <<'PY' || fail "$1 does not hold its sheets"
import json, subprocess, sys
pdf, sheets, first = sys.argv[1], json.load(open(sys.argv[2])), int(sys.argv[3])
if isinstance(sheets, dict):
    sheets = [sheets]
bad = 0
for i, sheet in enumerate(sheets):
    page = subprocess.run(["pdftotext", "-layout", "-f", str(first + i), "-l", str(first + i), pdf, "-"],
                          capture_output=True, text=True).stdout
    words = page.split()
    problems = []
    if sheet["name"].split()[0] not in words:
        problems.append("no name " + sheet["name"])
    row = sheet["attack"]["label"].split()[-1:] + [str(r["damage"]) for r in sheet["attack"]["rolls"]]
    if not any(line.split()[-len(row):] == row for line in page.splitlines() if line.split()):
        problems.append("no attack row " + " ".join(row))
    if f"seed {sheet['seed']}" not in " ".join(words):
        problems.append("no seed")
    marks = sum(w["marks"] for w in sheet["wounds"])
    if page.count("\u2610") != marks:
        problems.append(f"{page.count(chr(0x2610))} boxes for {marks} marks")
    if problems:
        bad += 1
        print(f"{pdf} page {first + i}: " + "; ".join(problems), file=sys.stderr)
sys.exit(1 if bad else 0)
PY
}

# A legless creature of the built-in sets, for its body plan.
legless=""
for set in 1 2 3 4 5 6; do
  run export "$set" --format json --dir "json$set"
  legless=$(python3 -c 'import json,sys,glob
for f in sorted(glob.glob(sys.argv[1] + "/*.json")):
    d = json.load(open(f))
    if d["body_plan"] == "legless": print(d["set_number"], d["entry"]); break' "json$set")
  [[ -n $legless ]] && break
done
[[ -n $legless ]] || fail "no legless creature in the sets"

declare -A commands=(
  [humanoid]="sheet 2 1 --seed 42"
  [quadruped]="sheet 2 3 --seed 42"
  [legless]="sheet $legless --seed 42"
  [animal]="encounter 5 --seed 3"
  [profile]="profile 777777 --seed 5"
)
for name in "${!commands[@]}"; do
  for paper in a4 letter; do
    # shellcheck disable=SC2086
    "$BINARY" ${commands[$name]} --format html --paper $paper >"$name-$paper.html" || fail "$name html"
    # shellcheck disable=SC2086
    "$BINARY" ${commands[$name]} --format json >"$name.json" || fail "$name json"
    print_pdf "$name-$paper.html"
    [[ $(pages_of "$name-$paper.pdf") == 1 ]] || fail "$name on $paper: $(pages_of "$name-$paper.pdf") pages"
    size=$(pdfinfo "$name-$paper.pdf" | grep '^Page size')
    case $paper in
      a4) [[ $size == *"(A4)"* ]] || fail "$name on A4: $size" ;;
      letter) [[ $size == *"612 x 792"* ]] || fail "$name on Letter: $size" ;;
    esac
    check_pages "$name-$paper.pdf" "$name.json" 1
  done
done

# Set 3 as a booklet: title and contents on one page, then a page per creature.
run export 3 --booklet --format html --seed 9 --dir booklet
expect_status 0 "set booklet"
booklet=$(ls booklet/*.html)
[[ $(wc -l <out) == 1 && $booklet == booklet/3-*.html ]] || fail "booklet file: $(cat out)"
cp "$booklet" set3.html
run export 3 --format json --seed 9 --dir json3
expect_status 0 "set 3 as json"
print_pdf set3.html
count=$(ls json3 | wc -l)
[[ $(pages_of set3.pdf) == $((1 + count)) ]] || fail "set booklet: $(pages_of set3.pdf) pages for $count creatures"
python3 -c 'import json,sys,glob
print(json.dumps(sorted((json.load(open(f)) for f in glob.glob("json3/*.json")), key=lambda d: d["entry"])))' >set3.json
check_pages set3.pdf set3.json 2
pdftotext -f 1 -l 1 set3.pdf - | grep -q Contents || fail "no contents on the title page"

# A habitat booklet: title, contents and the 2D6 table on one page, then the animals.
run encounter 5 --count 3 --booklet --format html --seed 3 -o habitat.html
expect_status 0 "habitat booklet"
"$BINARY" encounter 5 --count 3 --format json --seed 3 >habitat.json
print_pdf habitat.html
[[ $(pages_of habitat.pdf) == 4 ]] || fail "habitat booklet: $(pages_of habitat.pdf) pages"
pdftotext -f 1 -l 1 -layout habitat.pdf - | grep -q '2D6' || fail "no 2D6 table on the title page"
check_pages habitat.pdf habitat.json 2

# On a phone's 390 px the page does not scroll sideways: wide tables scroll
# inside their own box. Headless chromium's window is never narrower than 500
# px, so the page is shown in a 390 px frame and reports its own widths.
widths_at_390() {  # page.html [extra style] -> "scrollWidth clientWidth"
  sed "s|</body>|<style>${2:-}</style><script>parent.document.body.setAttribute('data-scroll', document.documentElement.scrollWidth + ' ' + document.documentElement.clientWidth)</script></body>|" \
    "$1" >"probe-$1"
  echo "<!DOCTYPE html><html><body><iframe src=\"probe-$1\" style=\"width:390px;height:800px;border:0\"></iframe></body></html>" \
    >"frame-$1"
  chromium --headless --no-sandbox --disable-gpu --allow-file-access-from-files --virtual-time-budget=3000 \
    --dump-dom "file://$WORK/frame-$1" 2>/dev/null | grep -o 'data-scroll="[0-9]* [0-9]*"' | grep -o '[0-9]* [0-9]*'
}
for page in humanoid-a4 animal-letter habitat set3; do
  read -r scroll width <<<"$(widths_at_390 "$page.html")"
  [[ -n $scroll && $scroll == "$width" ]] || fail "$page at 390 px: scroll width $scroll, page width $width"
done
# The probe sees a table cut off when the tables may not scroll.
read -r scroll width <<<"$(widths_at_390 habitat.html '.scroll { overflow-x: visible !important; }')"
[[ -n $scroll && $scroll -gt $width ]] || fail "the probe missed a wide table: $scroll against $width"
echo "printed sheets test passed"
