#!/bin/bash
# The legend of the printed sheets: the docs page carries the very terms and
# texts the HTML sheet, group and booklet print; --no-legend takes out the
# legend and nothing else; where no HTML sheet is written it is refused.
DOCS=$(cd "$(dirname "$0")/../../docs" && pwd)/reading-a-sheet.md
source "$(dirname "$0")/shell_lib.sh"

# legend.py docs FILE | html FILE: the legend's terms and texts, "term<TAB>text"
# a line; for html, every legend on the page, one after another.
cat >legend.py <<'PY'
import html, re, sys
kind, path = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
if kind == "docs":
    block = re.search(r"<!-- legend -->\n(.*?)<!-- /legend -->", text, re.S)
    if not block:
        sys.exit("no legend block in " + path)
    for line in block.group(1).splitlines():
        item = re.fullmatch(r"- \*\*(.+?)\*\*: (.+)", line)
        if item:
            print(item.group(1) + "\t" + item.group(2))
        elif line.strip():
            sys.exit("stray line in the legend block: " + line)
else:
    for legend in re.findall(r'<dl class="legend">(.*?)</dl>', text, re.S):
        for term, meaning in re.findall(r"<dt>(.*?)</dt><dd>(.*?)</dd>", legend, re.S):
            print(html.unescape(term) + "\t" + html.unescape(meaning))
PY

python3 legend.py docs "$DOCS" >docs.legend || fail "the docs page has no readable legend"
(($(wc -l <docs.legend) >= 9)) || fail "the docs legend has $(wc -l <docs.legend) terms"

# One legend for each sheet of a page, word for word the docs page's.
check_page() {  # NAME SHEETS ARGS...
  local name=$1 sheets=$2
  shift 2
  run "$@"
  expect_status 0 "$name"
  cp out "$name.html"
  python3 legend.py html "$name.html" >"$name.legend"
  local expected=""
  for ((i = 0; i < sheets; ++i)); do expected+=$(cat docs.legend)$'\n'; done
  diff <(printf '%s' "$expected") "$name.legend" >/dev/null ||
    fail "$name: the printed legend differs from the docs page: $(diff <(printf '%s' "$expected") "$name.legend" | head -5)"
}
check_page sheet 1 sheet 2 1 --seed 42 --format html
check_page group 1 sheet 2 1 --group 3 --seed 42 --format html
check_page booklet 3 encounter 5 --count 3 --booklet --seed 42 --format html
# Cards carry it once a document, however many cards.
check_page cards 1 encounter 5 --count 3 --booklet --layout cards --seed 42 --format html
check_page group-cards 1 sheet 2 1 --group 3 --layout cards --seed 42 --format html

# --no-legend: the same page without the legend block and its style, but for
# the command that writes the page again, which says --no-legend.
strip_legend() {
  python3 -c '
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
text = re.sub(r"<style>\n\.legend .*?</style>\n", "", text, flags=re.S)
text = re.sub(r"<dl class=\"legend\">.*?</dl>", "", text, flags=re.S)
sys.stdout.write(text)' "$1"
}
check_without() {  # NAME ARGS... (the page with its legend is NAME.html)
  local name=$1
  shift
  run "$@" --no-legend
  expect_status 0 "$name --no-legend"
  grep -q 'class="legend"' out && fail "$name --no-legend still prints a legend"
  cmp -s <(strip_legend "$name.html") <(sed 's/ --no-legend//' out) || fail "$name --no-legend changes more than the legend"
}
check_without sheet sheet 2 1 --seed 42 --format html
check_without group sheet 2 1 --group 3 --seed 42 --format html
check_without booklet encounter 5 --count 3 --booklet --seed 42 --format html
run sheet 2 1 --group 3 --seed 42 --format html --no-legend
grep -q -- '--group 3 --format html --paper [a-z0-9]* --no-legend --seed 42' out ||
  fail "the group's command to write it again lacks --no-legend"

# Export writes each HTML file without it too.
run export 2 1 --seed 42 --format html --no-legend --dir plain
expect_status 0 "export --no-legend"
grep -q 'class="legend"' plain/*.html && fail "export --no-legend still prints a legend"

# Refused, with one line, where no HTML sheet is written.
for refused in "sheet 2 1 --no-legend" "profile 777777 --format json --no-legend" \
  "encounter 5 --table --format html --no-legend" "export 2 --format doc --no-legend --dir x" \
  "sheet 2 1 --format html --no-legend=yes"; do
  # shellcheck disable=SC2086
  run $refused
  expect_status 64 "$refused"
  [[ $(wc -l <err) == 1 ]] || fail "$refused: $(wc -l <err) error lines"
done
echo "sheet legend test passed"
