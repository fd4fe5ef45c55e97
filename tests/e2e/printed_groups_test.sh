#!/bin/bash
# A group as a browser prints it, on A4 and on Letter: every individual whole
# on one page, its heading and notes line there, and one box per wound mark of
# every individual (counted against the group's JSON). Needs chromium and
# poppler-utils; skipped without them.
source "$(dirname "$0")/shell_lib.sh"

if ! command -v chromium >/dev/null || ! command -v pdftotext >/dev/null; then
  echo "printed groups test skipped: chromium or poppler-utils is not installed"
  exit 0
fi

for paper in a4 letter; do
  run sheet 2 1 --group 12 --seed 42 --format html --paper "$paper" -o "group_$paper.html"
  expect_status 0 "group on $paper"
  run sheet 2 1 --group 12 --seed 42 --format json -o group.json
  expect_status 0 "group json"
  chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf="$WORK/group_$paper.pdf" \
    "file://$WORK/group_$paper.html" >/dev/null 2>&1
  [[ -s group_$paper.pdf ]] || fail "the group on $paper was not printed"
  python3 - "group_$paper.pdf" group.json "$paper" <<'PY' || fail "the group printed on $paper is not whole"
import json, re, subprocess, sys
pdf, group, paper = sys.argv[1], json.load(open(sys.argv[2])), sys.argv[3]
pages = int(re.search(r"Pages:\s+(\d+)", subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout)[1])
texts = [subprocess.run(["pdftotext", "-f", str(p), "-l", str(p), pdf, "-"], capture_output=True, text=True).stdout
         for p in range(1, pages + 1)]
bad = 0
for i, sheet in enumerate(group["individuals"]):
    heading = f"{i + 1}. {sheet['profile_code']}"
    page = next((t for t in texts if heading in t), None)
    if page is None:
        bad += 1
        print(f"{paper}: no page holds {heading}", file=sys.stderr)
        continue
    # Its part runs from its heading to the next one or the page's end: the
    # reading order of a page's text puts a table's cells where it likes.
    part = page[page.index(heading):]
    following = f"\n{i + 2}. "
    part = part[:part.find(following)] if following in part else part
    if "Notes:" not in part:
        bad += 1
        print(f"{paper}: {heading} has no notes line on its page", file=sys.stderr)
    marks = sum(w["marks"] for w in sheet["wounds"])
    if part.count("\u2610") != marks:
        bad += 1
        print(f"{paper}: {heading} shows {part.count(chr(0x2610))} boxes for {marks} marks", file=sys.stderr)
print(f"{paper}: {pages} pages, {len(group['individuals'])} individuals")
sys.exit(1 if bad or pages > 6 else 0)
PY
done
echo "printed groups test passed"
