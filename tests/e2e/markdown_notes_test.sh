#!/bin/bash
# Markdown notes as a notes app reads them: a YAML parser reads each note's
# front matter, whose values equal the JSON of the same sheet; cmark-gfm
# renders the stat block into level-2 headings and tables, with no escape
# left showing; the command in roll_again writes the note again; an exported
# folder has a note per creature, with distinct safe names, and an index note
# with a [[wiki link]] to each. Needs python3-yaml and cmark-gfm; skipped
# without them.
source "$(dirname "$0")/shell_lib.sh"

if ! python3 -c 'import yaml' 2>/dev/null; then
  echo "markdown notes test skipped: python3-yaml is not installed"
  exit 0
fi
if ! command -v cmark-gfm >/dev/null; then
  echo "markdown notes test skipped: cmark-gfm is not installed"
  exit 0
fi

# check_note NOTE JSON: the front matter against the sheet's JSON; writes the
# body to NOTE.body and the roll_again command to NOTE.again.
cat >check_note.py <<'EOF'
import json, sys, yaml
note_path, json_path = sys.argv[1], sys.argv[2]
note = open(note_path, encoding="utf-8").read()
sheet = json.load(open(json_path, encoding="utf-8"))
assert note.startswith("---\n"), "no front matter"
front, body = note[4:].split("\n---\n", 1)
meta = yaml.safe_load(front)
want = {"name": sheet["name"], "profile_code": sheet["profile_code"], "seed": sheet["seed"],
        "armour": sheet["armour"], "move": sheet["move"], "weight_kg": sheet["weight_kg"],
        "to_hit": sheet["range"]["to_hit"],
        "wounds": {w["label"].lower(): w["marks"] for w in sheet["wounds"]}}
for key in ("entry", "set_number", "habitat_number", "habitat"):
    if sheet[key] is not None: want[key] = sheet[key]
if sheet["set_title"] is not None: want["set"] = sheet["set_title"]
for name, attribute in sheet["attributes"].items():
    want[name], want[name + "_mod"] = attribute["value"], attribute["modifier"]
for key, value in want.items():
    assert meta.get(key) == value, f"{note_path}: {key} is {meta.get(key)!r}, the sheet's {value!r}"
reaches = [r.strip() for r in meta["reach"].split(",") if r.strip()]
assert reaches == sheet["range"]["reaches"], f"{note_path}: reach {meta['reach']!r}"
assert "bestiary" in meta["tags"]
open(note_path + ".body", "w", encoding="utf-8").write(body)
open(note_path + ".again", "w", encoding="utf-8").write(meta["roll_again"])
EOF

# check_rendered NOTE: cmark-gfm makes six tables and level-2 headings of
# the body, and no backslash is left in the rendered text.
check_rendered() {
  cmark-gfm -e table "$1.body" >"$1.html" || fail "$1: cmark-gfm failed"
  [[ $(grep -c '<table>' "$1.html") == 6 ]] || fail "$1: not six tables: $(cat "$1.html")"
  grep -q '<h2>Hit locations' "$1.html" || fail "$1: no level-2 heading"
  ! grep -q '<h1>' "$1.html" || fail "$1: a level-1 heading"
  ! grep -q '\\' "$1.html" || fail "$1: an escape shows: $(grep '\\' "$1.html")"
}

# check_sheet NAME ARGS...: a note of one creature, checked against its JSON,
# and written again by its own roll_again command.
check_sheet() {
  local name=$1
  shift
  run "$@" --format markdown --markdown-style notes --seed 42
  expect_status 0 "$name note"
  mv out "$name.md"
  run "$@" --format json --seed 42
  expect_status 0 "$name json"
  mv out "$name.json"
  python3 check_note.py "$name.md" "$name.json" || fail "$name: front matter"
  check_rendered "$name.md"
  local again
  read -r -a again <"$name.md.again"
  [[ ${again[0]} == bestiary ]] || fail "$name: roll_again is ${again[*]}"
  run "${again[@]:1}"
  cmp -s out "$name.md" || fail "$name: roll_again (${again[*]}) writes another note"
}

check_sheet allosaurus sheet 2 allo --rerolls 2
check_sheet profile profile 789A87
check_sheet animal encounter 5 --animal 3

# A set whose names need quoting in YAML and cannot all be file names.
run catalogue 3 -o earth.csv
expect_status 0 "catalogue"
python3 - <<'EOF'
import csv
rows = list(csv.reader(open("earth.csv", encoding="utf-8", newline="")))
header = rows[0].index("name")
names = ['Wolf: "the #1" | pack', "wolf: \"the #1\" | pack", "[[Bear]]", ".hidden"]
body = [r for r in rows[1:] if r and not r[0].startswith("#")]
for row, name in zip(body, names): row[header] = name
csv.writer(open("odd.csv", "w", encoding="utf-8", newline="")).writerows(rows)
EOF
run --sets odd.csv export 10 1 2 3 4 --format markdown --markdown-style notes --dir vault --seed 42
expect_status 0 "export of notes: $(cat err)"
printf 'vault/%s\n' 'Wolf_ _the _1_ _ pack.md' 'wolf_ _the _1_ _ pack-2.md' '__Bear__.md' '_hidden.md' \
  '10-Odd.md' >want_names
# The index's file name follows the set's title, whatever it is.
sed -i "s|^vault/10-Odd.md\$|$(tail -n 1 out)|" want_names
cmp -s out want_names || fail "export names: $(cat out)"
for entry in 1 2 3 4; do
  run --sets odd.csv sheet 10 "$entry" --format json --seed 42
  mv out "odd$entry.json"
  python3 check_note.py "$(sed -n "${entry}p" want_names)" "odd$entry.json" || fail "odd entry $entry: front matter"
  check_rendered "$(sed -n "${entry}p" want_names)"
done
index=$(tail -n 1 want_names)
python3 - "$index" <<'EOF' || fail "index: $(cat "$index")"
import sys, yaml
text = open(sys.argv[1], encoding="utf-8").read()
front, body = text[4:].split("\n---\n", 1)
assert yaml.safe_load(front)["seed"] == 42
links = [line for line in body.splitlines() if line.startswith("- [[")]
assert links == ['- [[Wolf_ _the _1_ _ pack]]', '- [[wolf_ _the _1_ _ pack-2]]', '- [[__Bear__]]',
                 '- [[_hidden|.hidden]]'], links
EOF
# Every creature of a built-in set, and the index links each file once.
run export 2 --format markdown --markdown-style notes --dir dinosaurs --seed 7
expect_status 0 "export 2"
[[ $(grep -c . out) == $(($(ls dinosaurs | wc -l))) ]] || fail "export 2 lists $(grep -c . out) of $(ls dinosaurs | wc -l)"
for file in dinosaurs/*.md; do
  [[ $file == dinosaurs/2-* ]] && continue
  grep -qxF -- "- [[$(basename "$file" .md)]]" dinosaurs/2-*.md ||
    grep -qF -- "- [[$(basename "$file" .md)|" dinosaurs/2-*.md || fail "the index does not link $file"
done
echo "markdown notes: ok"
