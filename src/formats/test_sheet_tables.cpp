/*
 * Lets a test check a finished play sheet against the sheet value it was made from, by bringing
 * both to the same shape: tables of plain cell texts. One side is worked out from the sheet's
 * fields, with the wound effects' wording spelled out here instead of taken from the code that
 * writes documents. The other side is read back from HTML or Markdown by small scanners that know
 * just the markup they need. The comparison then names the first place where the two part. The
 * style asked of the expected side has to match the kind of document read, as wound rows and outer
 * blanks differ.
 */
#include "formats/test_sheet_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "core/encounter_sheets.h"
#include "formats/test_sample_sheet.h"
#include "sheet/sheet_builder.h"
#include "sheet/test_sheet_numbers.h"
#include "sources/catalogue_reader.h"
#include "sources/random.h"
#include "text/cp437.h"

namespace bestiary::testing {

namespace {

// A number as the sheet prints it in its field, without the field's blanks.
std::string shown(const SheetNumber& number, SheetField field) {
  const std::string text = testing::fieldText(field, number);
  const auto first = text.find_first_not_of(' ');
  // A field of blanks alone gives an empty text; without this return, substr would be called with
  // npos and throw.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The shortest decimal of a value that has no printed field.
std::string decimal(float value) {
  // Zero is answered apart because std::to_chars writes a negative zero as "-0".
  if (value == 0) return "0";
  // Wide enough for every finite float in fixed notation: the largest takes 39 digits and the
  // smallest fewer than 50 characters, so the call's error code is not looked at.
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr);
}

// One box for each mark begun, by rounding up: 2.5 marks give three boxes, while zero or a
// negative value gives an empty text. Counting with std::ceil keeps this apart from the counting
// loop in woundBoxCount.
std::string boxes(float marks, PlaySheetStyle style) {
  std::string text;
  for (int mark = 0; mark < static_cast<int>(std::ceil(marks)); ++mark) {
    if (mark > 0 && style == PlaySheetStyle::html) text += ' ';
    text += "\u2610";
  }
  return text;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Goes over the text once and never looks again at what it has decoded, so "&amp;lt;" becomes
// "&lt;" and not "<". An ampersand that starts none of the listed entities is copied as it stands.
std::string decodedEntities(const std::string& html) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&middot;", "\u00b7"}};
  std::string text;
  for (std::size_t i = 0; i < html.size();) {
    bool decoded = false;
    for (const auto& [entity, character] : kEntities) {
      if (html.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
        text += character;
        i += std::char_traits<char>::length(entity);
        decoded = true;
        break;
      }
    }
    if (!decoded) text += html[i++];
  }
  return text;
}

// Has to run before decodedEntities: once "&lt;" has become "<", a cell's own text would be
// dropped here as if it were a tag.
std::string withoutTags(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (const char c : html) {
    if (c == '<') inTag = true;
    if (!inTag) text += c;
    if (c == '>') inTag = false;
  }
  return text;
}

}  // namespace

std::vector<Table> expectedPlaySheetTables(const Sheet& sheet, PlaySheetStyle style) {
  Table attributes(2);
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    const SheetAttribute& attribute = sheet.attributes[i];
    // Each attribute adds two columns, its value under its name and its modifier under "mod", so
    // both rows grow in step.
    attributes[0].insert(attributes[0].end(), {std::string(attribute.name), "mod"});
    attributes[1].insert(attributes[1].end(), {shown(attribute.value, attributeField(i)),
                                               shown(attribute.modifier, SheetField::attributeModifier)});
  }
  const Table armour{{"Armour", "Move", "Weight", "Range"},
                     {sheet.hasArmour ? shown(sheet.armour, SheetField::armour) : "No Armor", shown(sheet.move, SheetField::move),
                      decimal(sheet.weight.shown) + " " + std::string(sheet.weightUnit), sheet.range}};
  Table locations{{"Roll", "Location", "To hit", "Points"}};
  for (const SheetHitLocation& location : sheet.hitLocations) {
    locations.push_back({std::string(location.rolls), std::string(location.location), shown(location.penalty, SheetField::penalty),
                         shown(location.points, SheetField::points)});
  }
  Table wounds;
  // HTML wound tables are expected without a heading row, so there the first row is already a
  // wound.
  if (style == PlaySheetStyle::markdown) wounds.push_back({"Wound", "Marks", "Boxes"});
  for (const SheetWoundRow& wound : sheet.wounds) {
    wounds.push_back({std::string(woundRowLabel(wound.kind)), shown(wound.marks, SheetField::woundMarks), boxes(wound.marks.shown, style)});
  }
  const SheetWoundEffects& e = sheet.woundEffects;
  const Table effects{
      {"Damage", "1 = Head", "2 = Arms", "3-5 = Torso", "6 = Legs"},
      {">" + shown(e.majorAbove, SheetField::woundEffect) + " major", "DM-1 on all checks", "DM-1 on all actions involving arms",
       "DM-1 on all phys. checks, speed " + shown(e.majorTorsoSpeed, SheetField::woundEffect) + " m",
       "DM-1 on all move checks, speed " + shown(e.majorLegsSpeed, SheetField::woundEffect) + " m"},
      {">" + shown(e.severeAbove, SheetField::woundEffect) + " severe", "DM-2 on all checks", "DM-2 on all actions involving arms",
       "DM-2 on all phys. checks, crawling only", "Leg disabled, no movement"},
      {">" + shown(e.crippledAbove, SheetField::woundEffect) + " to " + shown(e.crippledTo, SheetField::woundEffect), "Unconscious", "Arm crippled, no action",
       "Crippled! Incapacitated!", "Leg crippled, no movement"}};
  // The table lies on its side: the dice and the attack's label open the two rows, and each roll
  // then adds one column. The sample sheet, with rolls 2 to 12, gives twelve columns starting
  // "2D6", "2", "3".
  Table attacks{{decimal(sheet.attackDice) + "D6"}, {sheet.attackLabel}};
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    attacks[0].push_back(decimal(roll.roll));
    attacks[1].push_back(shown(roll.damage, damageField(sheet.attackDice)));
  }
  std::vector<Table> tables{attributes, armour, locations, wounds, effects, attacks};
  // A Markdown cell's blanks at either end are not its text.
  if (style == PlaySheetStyle::markdown) {
    // Matches markdownTables, which trims the cells it reads. htmlTables keeps outer blanks, so
    // for HTML they stay in the expected text and count in the comparison.
    for (Table& table : tables) {
      for (TableRow& row : table) {
        for (std::string& cell : row) cell = trimmed(cell);
      }
    }
  }
  return tables;
}

std::vector<Sheet> sheetsToCompare() {
  std::vector<Sheet> sheets{sampleSheet()};
  for (int set = 1; set <= 6; ++set) {
    // A new generator with its own fixed seed for each set, so that what one set draws cannot
    // change the sheets of the next.
    RandomGenerator random;
    random.seedFromNumber(static_cast<std::uint16_t>(set * 7));
    CatalogueReader reader(builtinCatalogue());
    reader.seekCatalogue(creatureSetOffset(set));
    CreatureTable table;
    loadCreatureSet(reader, table, random);
    // Entries are numbered from 1, so the last one is creatureCount itself.
    for (int entry = 1; entry <= static_cast<int>(table.creatureCount); ++entry) {
      sheets.push_back(buildSheet(table.at(entry), set == 1 ? "M" : "A"));
    }
  }
  // One generator runs through all fifteen habitats, eight animals each, so adding or reordering
  // habitats changes the animals drawn after that point.
  RandomGenerator random;
  random.seedFromNumber(11);
  for (float habitat = 1; habitat <= 15; ++habitat) {
    EncounterSheets animals(builtinHabitatTable(), habitat);
    for (int i = 0; i < 8; ++i) sheets.push_back(animals.next(random));
  }
  return sheets;
}

std::vector<Table> htmlTables(const std::string& html) {
  std::vector<Table> tables;
  for (auto start = html.find("<table"); start != std::string::npos; start = html.find("<table", start + 1)) {
    const auto end = html.find("</table>", start);
    Table table;
    // When no further row is found, npos is not below end, which stops the loop; the cell loop
    // inside ends in the same way.
    for (auto row = html.find("<tr", start); row < end; row = html.find("<tr", row + 1)) {
      const auto rowEnd = html.find("</tr>", row);
      TableRow cells;
      for (auto cell = html.find("<t", row + 3); cell < rowEnd; cell = html.find("<t", cell + 1)) {
        // The search for "<t" also meets tags such as "<tbody"; only header and data cells go on.
        if (html.compare(cell, 3, "<th") != 0 && html.compare(cell, 3, "<td") != 0) continue;
        const auto contentStart = html.find('>', cell) + 1;
        const auto contentEnd = html.find(html.compare(cell, 3, "<th") == 0 ? "</th>" : "</td>", contentStart);
        cells.push_back(decodedEntities(withoutTags(html.substr(contentStart, contentEnd - contentStart))));
        // Goes on behind the cell's content, so nothing inside a cell is taken for another cell.
        cell = contentEnd;
      }
      table.push_back(cells);
    }
    tables.push_back(table);
  }
  return tables;
}

std::vector<Table> markdownTables(const std::string& markdown) {
  std::vector<Table> tables;
  std::istringstream lines(markdown);
  bool inTable = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] != '|') {
      inTable = false;
      continue;
    }
    // Only the first line of a run of '|' lines opens a table; a line of any other kind closes it,
    // so two tables need such a line between them.
    if (!inTable) tables.emplace_back();
    inTable = true;
    TableRow cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {
      // The character after a backslash is taken as text, so an escaped pipe does not end the
      // cell: "| a\|b | c |" gives "a|b" and "c". Starting at index 1 skips the opening pipe,
      // which would otherwise add an empty cell.
      if (line[i] == '\\' && i + 1 < line.size()) {
        cell += line[++i];
      } else if (line[i] == '|') {
        cells.push_back(trimmed(cell));
        cell.clear();
      } else {
        cell += line[i];
      }
    }
    tables.back().push_back(cells);
  }
  // The second row only aligns the columns.
  for (Table& table : tables) {
    // The size check matters: with a single row, begin() + 1 is the end, which must not be erased.
    if (table.size() > 1) table.erase(table.begin() + 1);
  }
  return tables;
}

std::string firstDifference(const std::vector<Table>& actual, const std::vector<Table>& expected) {
  std::ostringstream out;
  // Running to the longer length at each level means that shared positions are compared first and
  // a differing count is reported only when they all agree. Three cells against four with the same
  // first three gives "3 cells where the sheet has 4".
  for (std::size_t t = 0; t < std::max(actual.size(), expected.size()); ++t) {
    if (t >= actual.size() || t >= expected.size()) {
      out << actual.size() << " tables where the sheet has " << expected.size();
      return out.str();
    }
    for (std::size_t r = 0; r < std::max(actual[t].size(), expected[t].size()); ++r) {
      if (r >= actual[t].size() || r >= expected[t].size()) {
        out << "table " << t + 1 << ": " << actual[t].size() << " rows where the sheet has " << expected[t].size();
        return out.str();
      }
      const TableRow& got = actual[t][r];
      const TableRow& want = expected[t][r];
      for (std::size_t c = 0; c < std::max(got.size(), want.size()); ++c) {
        if (c >= got.size() || c >= want.size()) {
          out << "table " << t + 1 << " row " << r + 1 << ": " << got.size() << " cells where the sheet has "
              << want.size();
          return out.str();
        }
        if (got[c] != want[c]) {
          out << "table " << t + 1 << " row " << r + 1 << " column " << c + 1 << ": \"" << got[c]
              << "\" where the sheet has \"" << want[c] << "\"";
          return out.str();
        }
      }
    }
  }
  return {};
}

}  // namespace bestiary::testing
