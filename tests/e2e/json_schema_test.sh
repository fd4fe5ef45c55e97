#!/bin/bash
# Every JSON document the command line writes validates against
# docs/bestiary.schema.json: every sheet of every built-in set, every
# habitat's animals and 2D6 table, and a few profiles. Needs python3-jsonschema;
# skipped without it.
SCHEMA=$(cd "$(dirname "$0")/../../docs" && pwd)/bestiary.schema.json
source "$(dirname "$0")/shell_lib.sh"

if ! python3 -c 'import jsonschema' 2>/dev/null; then
  echo "json schema test skipped: python3-jsonschema is not installed"
  exit 0
fi

mkdir docs
# The built-in sets are the lines of `sets` before the encounter row.
run sets
expect_status 0 "sets"
for set in $(awk -F'\t' '$2 !~ /Encounter/ && $1 < 7 {print $1}' out); do
  run export "$set" --format json --seed 9 --dir "docs/set$set"
  expect_status 0 "export $set"
done
for habitat in $(seq 1 15); do
  run encounter "$habitat" --count 3 --seed "$habitat" --format json -o "docs/encounter$habitat.json"
  expect_status 0 "encounter $habitat"
  run encounter "$habitat" --table --seed "$habitat" --format json -o "docs/table$habitat.json"
  expect_status 0 "table $habitat"
done
run encounter 4 --count 1 --seed 2 --format json -o docs/one_animal.json
expect_status 0 "one animal"
for code in 777777 A88500 000000 FFFFFF; do
  run profile "$code" --seed 5 --format json -o "docs/profile$code.json"
  expect_status 0 "profile $code"
done
run sheet 2 1 --seed 42 --format json -o docs/sheet.json
expect_status 0 "sheet"
# Groups: of a set's entry, of a profile, of an animal at its number met.
run sheet 2 1 --group 3 --seed 42 --format json -o docs/group_sheet.json
expect_status 0 "sheet group"
run profile 777777 --group 50 --seed 5 --format json -o docs/group_profile.json
expect_status 0 "profile group"
run encounter 5 --animal 2 --group --seed 42 --format json -o docs/group_animal.json
expect_status 0 "animal group"

python3 - "$SCHEMA" docs <<'PY' || fail "a document does not fit the schema"
import json, pathlib, sys
import jsonschema
schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
documents = sorted(pathlib.Path(sys.argv[2]).rglob("*.json"))
bad = 0
for path in documents:
    error = jsonschema.exceptions.best_match(validator.iter_errors(json.load(open(path))))
    if error is not None:
        bad += 1
        print(f"{path}: {error.json_path}: {error.message[:300]}", file=sys.stderr)
# A list was asked for: one animal is still an array; a sheet is an object.
if not isinstance(json.load(open(pathlib.Path(sys.argv[2]) / "one_animal.json")), list):
    bad += 1
    print("encounter --count 1 is not an array", file=sys.stderr)
if not isinstance(json.load(open(pathlib.Path(sys.argv[2]) / "sheet.json")), dict):
    bad += 1
    print("sheet is not an object", file=sys.stderr)
group = json.load(open(pathlib.Path(sys.argv[2]) / "group_sheet.json"))
if group.get("group_size") != 3 or len(group.get("individuals", [])) != 3:
    bad += 1
    print("sheet --group 3 does not hold three individuals", file=sys.stderr)
print(f"{len(documents)} documents checked")
sys.exit(1 if bad or len(documents) < 40 else 0)
PY
echo "json schema test passed"
