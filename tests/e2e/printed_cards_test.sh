#!/bin/bash
# Cards as a browser prints them, on A4 and on Letter: set 3's card booklet in
# at most 12 pages, a habitat's table booklet and a group of 7 as cards. Each
# page is read back by quarters (the words' places from pdftotext -bbox): at
# most four cards a page, one a quarter, every card's footer printed (a card
# that overflowed would lose it), and one box per wound mark of the creature
# on its card (counted against the JSON of the same creatures). Every built-in
# set's cards are printed whole on Letter, the shorter page. Needs chromium
# and poppler-utils; skipped without them.
source "$(dirname "$0")/shell_lib.sh"

if ! command -v chromium >/dev/null || ! command -v pdftotext >/dev/null; then
  echo "printed cards test skipped: chromium or poppler-utils is not installed"
  exit 0
fi

print_pdf() {  # page.html -> page.pdf
  chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf="$WORK/${1%.html}.pdf" \
    "file://$WORK/$1" >/dev/null 2>&1
  [[ -s ${1%.html}.pdf ]] || fail "$1 was not printed"
}

# check_cards PDF JSON KEY MAXPAGES: the cards of the PDF against the sheets
# of the JSON (an array, or a group's individuals); KEY says how a card's
# text names its sheet: "entry" (a set's footer), "animal" (an encounter's
# footer) or "heading" (a group's "N. CODE").
check_cards() {
  python3 - "$@" <<'PY' || fail "$1: the cards are not whole"
import json, re, subprocess, sys
pdf, data, key, most = sys.argv[1], json.load(open(sys.argv[2])), sys.argv[3], int(sys.argv[4])
sheets = data["individuals"] if isinstance(data, dict) else data
box = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True).stdout
pages = re.findall(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', box, re.S)
word = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">(.*?)</word>')
unescape = lambda t: t.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
seen, bad = {}, 0
for number, (width, height, body) in enumerate(pages, 1):
    quarters = {}
    for x, y, text in word.findall(body):
        at = (float(x) > float(width) / 2, float(y) > float(height) / 2)
        quarters.setdefault(at, []).append(unescape(text))
    cards = 0
    for at, words in quarters.items():
        text = " ".join(words)
        if key == "heading":
            names = [i for i, s in enumerate(sheets) if f"{i + 1}. {s['profile_code']} (--rerolls" in text]
        else:
            pattern = r"entry (\d+) · seed" if key == "entry" else r"animal (\d+) · seed"
            names = [int(n) - 1 for n in re.findall(pattern, text)]
        if len(names) > 1:
            bad += 1
            print(f"page {number}: one quarter holds the cards of {names}", file=sys.stderr)
        for i in names:
            cards += 1
            seen[i] = seen.get(i, 0) + 1
            if "· seed" not in text:
                bad += 1
                print(f"page {number}: card {i + 1} lost its footer", file=sys.stderr)
            marks = sum(w["marks"] for w in sheets[i]["wounds"])
            if text.count("\u2610") != marks:
                bad += 1
                print(f"page {number}: card {i + 1} shows {text.count(chr(0x2610))} boxes for {marks} marks",
                      file=sys.stderr)
    if cards > 4:
        bad += 1
        print(f"page {number}: {cards} cards", file=sys.stderr)
missing = [i + 1 for i in range(len(sheets)) if seen.get(i) != 1]
if missing:
    bad += 1
    print(f"cards missing or printed twice: {missing}", file=sys.stderr)
if len(pages) > most:
    bad += 1
    print(f"{len(pages)} pages, at most {most} wanted", file=sys.stderr)
print(f"{pdf}: {len(pages)} pages, {len(sheets)} cards")
sys.exit(1 if bad else 0)
PY
}

# Every built-in set's card booklet on Letter; set 3 on A4 too, in at most a
# quarter of the pages of its sheets.
for set in 1 2 3 4 5 6; do
  run export "$set" --format json --seed 5 --dir "json$set"
  expect_status 0 "set $set as json"
  python3 -c 'import json,sys,glob
print(json.dumps(sorted((json.load(open(f)) for f in glob.glob(sys.argv[1] + "/*.json")), key=lambda d: d["entry"])))' \
    "json$set" >"set$set.json"
  count=$(ls "json$set" | wc -l)
  for paper in letter a4; do
    [[ $paper == a4 && $set != 3 ]] && continue
    run export "$set" --booklet --format html --layout cards --paper "$paper" --seed 5 --dir "cards$set$paper"
    expect_status 0 "set $set as cards on $paper"
    cp "cards$set$paper"/*.html "set$set-$paper.html"
    print_pdf "set$set-$paper.html"
    # The cover and the legend take two cells before the cards.
    check_cards "set$set-$paper.pdf" "set$set.json" entry $(((count + 2 + 3) / 4))
  done
done
pdftotext -f 1 -l 1 set3-a4.pdf - | grep -q Contents || fail "set 3's cards: no contents on the first page"
pdftotext -f 1 -l 1 set3-a4.pdf - | grep -q '^Mode: M for' || fail "set 3's cards: no legend on the first page"
[[ $(pdftotext set3-a4.pdf - | grep -c 'Mode: M for') == 1 ]] || fail "set 3's cards: the legend is not once"

for paper in a4 letter; do
  # The habitat's whole table and a card per row: the cover takes the top
  # half of the first page, then the legend, then eleven cards.
  run encounter 5 --table --booklet --format html --layout cards --paper "$paper" --seed 9 -o "table-$paper.html"
  expect_status 0 "table booklet as cards on $paper"
  "$BINARY" encounter 5 --count 11 --format json --seed 9 >table.json
  print_pdf "table-$paper.html"
  check_cards "table-$paper.pdf" table.json animal 4
  pdftotext -f 1 -l 1 -layout "table-$paper.pdf" - | grep -q '2D6' || fail "no 2D6 table on the first page ($paper)"

  # A group of 7: a cell of the group and its legend, then seven cards.
  run sheet 2 1 --group 7 --format html --layout cards --paper "$paper" --seed 42 -o "group-$paper.html"
  expect_status 0 "group as cards on $paper"
  run sheet 2 1 --group 7 --format json --seed 42 -o group.json
  print_pdf "group-$paper.html"
  check_cards "group-$paper.pdf" group.json heading 2
done
echo "printed cards test passed"
