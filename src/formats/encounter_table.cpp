/*
 * Turns a list of animal sheets into a habitat's 2D6 encounter table and writes that table as
 * plain text, Markdown, JSON or HTML. encounterTableOf comes first: it numbers the sheets by roll
 * and copies the figures each row shows out of its sheet, which the row then keeps. The text,
 * Markdown and HTML writers choose one weight unit for the whole table and share the caption and
 * the legend. JSON instead goes back to the kept sheets for much of its detail. The HTML variants
 * run through one function and differ in the callbacks they hand it.
 */
#include "formats/encounter_table.h"

#include <cstdio>
#include <sstream>

#include "formats/animal_movement.h"
#include "formats/html_booklet_cover.h"
#include "formats/html_sheet.h"
#include "formats/json_sheet.h"
#include "formats/json_writer.h"
#include "formats/markdown_sheet.h"
#include "formats/plain_number.h"

namespace bestiary {

namespace {

// Ties a roll to its sheet's index in both directions: index 0 is roll 2, and the booklet links
// subtract it again.
constexpr int kLowestRoll = 2;

// The first row of the kind decides. A sheet without such a row gives 0, which the tables then
// print as a threshold.
float woundThreshold(const Sheet& sheet, WoundRowKind kind) {
  for (const SheetWoundRow& row : sheet.wounds) {
    if (row.kind == kind) return row.marks.shown;
  }
  return 0;
}

// The sheet is taken by value and moved into the row last, because the lines before still read
// from it. It needs at least one attack roll, and the rolls must run from lowest to highest, since
// the damage range is taken from the two ends.
EncounterTableRow tableRow(int roll, Sheet sheet) {
  EncounterTableRow row;
  row.roll = roll;
  const AnimalDetails animal = sheet.animal.value_or(AnimalDetails{});
  row.numberMet = animal.numberMet;
  row.social = animal.social;
  row.subtype = animal.subtype;
  row.movement = movementName(animal);
  row.weight = weightText(sheet.weight.shown, sheet.weightUnit);
  row.weightKg = sheet.weightKg;
  row.minor = woundThreshold(sheet, WoundRowKind::minor);
  row.wounded = woundThreshold(sheet, WoundRowKind::wounded);
  row.serious = woundThreshold(sheet, WoundRowKind::serious);
  // Zero stands for no armour from here on: the writers test for more than 0 and do not look at
  // hasArmour again.
  row.armour = sheet.hasArmour ? sheet.armour.shown : 0;
  row.weapon = sheet.attackLabel;
  row.attackDice = sheet.attackDice;
  row.damageLowest = sheet.attackRolls.front().damage.shown;
  row.damageHighest = sheet.attackRolls.back().damage.shown;
  // Shifts a lower-case letter to its capital, so a type starting with 'h' gives "H". The type
  // must start with a lower-case letter; at throws if it is empty.
  row.behaviourCode = std::string(1, static_cast<char>(animal.type.at(0) - 'a' + 'A'));
  row.sheet = std::move(sheet);
  return row;
}

// The unit every weight of the table is given in: tonnes once one animal
// weighs a tonne, kilograms otherwise.
struct TableWeightUnit {
  std::string_view name;
  float kilograms;
};

// One heavy animal changes the unit for all rows, so that the column can be compared at a glance:
// beside an animal of 2500 kg, shown as 2.50, one of 40 kg is shown as 0.04.
TableWeightUnit weightUnitOf(const EncounterTable& table) {
  for (const EncounterTableRow& row : table.rows) {
    if (row.weightKg >= 1000) return {"t", 1000};
  }
  return {"kg", 1};
}

// Two fixed decimals keep the decimal points in line once the column is set to the right.
std::string weightIn(const EncounterTableRow& row, TableWeightUnit unit) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(row.weightKg / unit.kilograms));
  return text;
}

// Two dice with damage from 2 to 12 read "2D6: 2-12".
std::string damageText(const EncounterTableRow& row) {
  return plainNumber(row.attackDice) + "D6: " + plainNumber(row.damageLowest) + "-" + plainNumber(row.damageHighest);
}

// The columns of the wide tables (Markdown, HTML), as text; the first
// numberColumns stand right.
constexpr std::size_t kNumberColumns = 3;

// The order and number of entries must match headings, as the writers pair the two by position
// alone. The right-aligned numbers have to stay in front, because alignment is decided by index.
std::vector<std::string> columns(const EncounterTableRow& row, TableWeightUnit unit) {
  return {std::to_string(row.roll),
          plainNumber(row.numberMet),
          weightIn(row, unit),
          row.behaviourCode,
          row.subtype + " " + row.movement,
          row.social,
          plainNumber(row.minor) + "/" + plainNumber(row.wounded) + "/" + plainNumber(row.serious),
          row.armour > 0 ? plainNumber(row.armour) : "none",
          row.weapon + " " + damageText(row),
          row.sheet.name};
}

std::vector<std::string> headings(TableWeightUnit unit) {
  return {"2D6", "Met", "Weight " + std::string(unit.name), "Type", "Animal", "Social", "Wounds", "Armour",
          "Weapon, damage", "Description"};
}

// The encounter part is left out when there are no rows or the first sheet has no animal details,
// and the seed part when the table has none.
std::string caption(const EncounterTable& table) {
  std::string text = "Habitat " + plainNumber(table.habitatNumber) + ": " + table.habitat;
  if (!table.rows.empty() && table.rows.front().sheet.animal) {
    text += ", encounter " + plainNumber(table.rows.front().sheet.animal->encounterNumber) + "-";
  }
  if (table.seed) text += ", seed " + std::to_string(*table.seed);
  return text;
}

std::string legend(TableWeightUnit unit) {
  return "Met: how many are met. Type: H herbivore, O omnivore, C carnivore. Animal: subtype and movement "
         "(walker; S swimming, A amphibian, F flying, T triphibian with the size modifier). Wounds: marks of "
         "the minor/wounded/serious rows. Damage: the attack's dice, lowest-highest. Weights in " +
         std::string(unit.name == "t" ? "tonnes" : "kilograms") + ".";
}

// Words filled into lines of at most width columns, each after the indent.
std::string wrapped(const std::string& words, std::size_t indent, std::size_t width) {
  std::string text;
  std::string line(indent, ' ');
  std::istringstream in(words);
  for (std::string word; in >> word;) {
    // The width includes the indent. With width 80, a line of 74 columns still takes a word of 5
    // (74 + 1 + 5 = 80), while one of 6 starts a new line. The first test lets a word too long for
    // any line stand on its own instead of leaving an empty line before it.
    if (line.size() > indent && line.size() + 1 + word.size() > width) {
      text += line + "\n";
      line.assign(indent, ' ');
    }
    line += (line.size() > indent ? " " : "") + word;
  }
  return text + line + "\n";
}

}  // namespace

// Needs at least one sheet, and the first must carry animal details, because the habitat is read
// from it without a check. Eleven sheets give the rolls 2 to 12.
EncounterTable encounterTableOf(std::vector<Sheet> sheets, std::optional<int> seed) {
  EncounterTable table;
  table.seed = seed;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    table.rows.push_back(tableRow(kLowestRoll + static_cast<int>(i), std::move(sheets[i])));
  }
  // A habitat out of range was replaced by the first animal's.
  table.habitatNumber = table.rows.front().sheet.animal->habitatNumber;
  table.habitat = table.rows.front().sheet.animal->habitat;
  return table;
}

std::string encounterTableText(const EncounterTable& table) {
  // Each animal on two lines so that a row fits 80 columns: the numbers, then
  // its full description and social organisation.
  constexpr std::size_t kWidth = 80;
  const TableWeightUnit unit = weightUnitOf(table);
  // Narrower headings than those of the wide tables. Each row below must have as many entries as
  // this list, which sets the size of widths.
  const std::vector<std::string> heads{"2D6", "Met", std::string(unit.name), "T", "Animal", "Wounds", "Arm", "Damage"};
  std::vector<std::vector<std::string>> lines{heads};
  for (const EncounterTableRow& row : table.rows) {
    lines.push_back({std::to_string(row.roll), plainNumber(row.numberMet), weightIn(row, unit), row.behaviourCode,
                     row.subtype + " " + row.movement,
                     plainNumber(row.minor) + "/" + plainNumber(row.wounded) + "/" + plainNumber(row.serious),
                     row.armour > 0 ? plainNumber(row.armour) : "-", damageText(row)});
  }
  // The headings are measured along with the rows, so no cell is wider than its column and the
  // padding subtraction further down cannot wrap below zero.
  std::vector<std::size_t> widths(heads.size(), 0);
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], line[i].size());
  }
  std::string text = caption(table) + "\n";
  for (std::size_t l = 0; l < lines.size(); ++l) {
    std::string out;
    for (std::size_t i = 0; i < lines[l].size(); ++i) {
      // Numbers stand right in their column, words left.
      const std::string pad(widths[i] - lines[l][i].size(), ' ');
      out += (i < kNumberColumns ? pad + lines[l][i] : lines[l][i] + pad) + "  ";
    }
    // Removes the gap after the last column and its padding, so that lines do not end in blanks.
    out.erase(out.find_last_not_of(' ') + 1);
    text += out + "\n";
    if (l == 0) continue;
    const EncounterTableRow& row = table.rows[l - 1];
    text += wrapped(row.sheet.name + "; " + row.social, 5, kWidth);
  }
  return text + wrapped(legend(unit), 0, kWidth);
}

std::string encounterTableMarkdown(const EncounterTable& table) {
  const TableWeightUnit unit = weightUnitOf(table);
  std::string md = "# " + markdownEscaped(caption(table)) + "\n\n|";
  for (const std::string& heading : headings(unit)) md += " " + heading + " |";
  md += "\n|";
  // The colon after the dashes sets a Markdown column to the right.
  for (std::size_t i = 0; i < headings(unit).size(); ++i) md += i < kNumberColumns ? " ---: |" : " --- |";
  md += "\n";
  for (const EncounterTableRow& row : table.rows) {
    md += "|";
    // Only the cell's text is escaped; the bars around it must stay as they are to separate the
    // columns.
    for (const std::string& column : columns(row, unit)) md.append(" ").append(markdownEscaped(column)).append(" |");
    md += "\n";
  }
  return md + "\n" + markdownEscaped(legend(unit)) + "\n";
}

// Like encounterTableOf, it relies on a first row with animal details; here every further row
// needs them too, as each is dereferenced.
std::string encounterTableJson(const EncounterTable& table) {
  std::string bytes;
  JsonWriter json(bytes);
  const auto number = [&json](std::string_view key, float value) {
    json.key(key);
    json.number(value);
  };
  const auto text = [&json](std::string_view key, std::string_view utf8) {
    json.key(key);
    json.string(utf8);
  };
  json.beginObject();
  writeJsonSeed(json, table.seed);
  number("habitat_number", table.habitatNumber);
  text("habitat", table.habitat);
  number("encounter_number", table.rows.front().sheet.animal->encounterNumber);
  json.key("rows");
  json.beginArray();
  for (const EncounterTableRow& row : table.rows) {
    json.beginObject();
    json.key("roll");
    json.integer(row.roll);
    writeJsonText(json, "name", row.sheet.name);
    writeJsonText(json, "profile_code", row.sheet.profileCode);
    writeJsonAnimalKind(json, *row.sheet.animal);
    writeJsonWeight(json, row.sheet);
    writeJsonWounds(json, row.sheet);
    // Written as a number even without armour, so it is 0 where the other formats show a word or a
    // dash.
    number("armour", row.armour);
    writeJsonAttack(json, row.sheet);
    number("damage_lowest", row.damageLowest);
    number("damage_highest", row.damageHighest);
    text("behaviour_code", row.behaviourCode);
    json.endObject();
  }
  json.endArray();
  json.endObject();
  return bytes + "\n";
}

namespace {

using RowCell = std::function<std::string(const EncounterTableRow& row)>;

// The HTML table; rowCell, when given, writes a first column headed
// firstHeading, and rollCell, when given, the roll's own cell.
std::string htmlTableSection(const EncounterTable& table, const std::string& firstHeading, const RowCell& rowCell,
                             const RowCell& rollCell) {
  const TableWeightUnit unit = weightUnitOf(table);
  std::string html = "<h1>" + htmlText(caption(table)) + "</h1><div class=\"scroll\"><table><tr>";
  // An empty callback tests false, so heading and cell of the extra column are left out together
  // and the rows stay in step with the headings.
  if (rowCell) html += "<th>" + htmlText(firstHeading) + "</th>";
  for (const std::string& heading : headings(unit)) html += "<th>" + htmlText(heading) + "</th>";
  html += "</tr>";
  for (const EncounterTableRow& row : table.rows) {
    html += "<tr>";
    if (rowCell) html += "<td>" + rowCell(row) + "</td>";
    const std::vector<std::string> cells = columns(row, unit);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      html += i < kNumberColumns ? "<td class=\"n\">" : "<td>";
      // The callbacks' results go in as HTML, unescaped, so that they can hold links; they must
      // escape any text of their own. The extra column is written before this loop, so index 0 is
      // still the roll.
      html += i == 0 && rollCell ? rollCell(row) : htmlText(cells[i]);
      html += "</td>";
    }
    html += "</tr>";
  }
  return html + "</table></div><p>" + htmlText(legend(unit)) + "</p>";
}

}  // namespace

std::string encounterTableHtmlSection(const EncounterTable& table) { return htmlTableSection(table, "", {}, {}); }

std::string encounterTableHtmlSection(const EncounterTable& table, const std::string& firstHeading,
                                      const RowCell& rowCell) {
  return htmlTableSection(table, firstHeading, rowCell, {});
}

std::string encounterTableBookletHtml(const EncounterTable& table) {
  return htmlTableSection(table, "", {}, [](const EncounterTableRow& row) {
    const std::string roll = std::to_string(row.roll);
    // Roll 7 gives index 5, the sixth sheet of the booklet. The link is right only while the
    // booklet adds its sheets in the order of the rows.
    return "<a href=\"#" + bookletAnchorOf(static_cast<std::size_t>(row.roll - kLowestRoll)) +
           "\" aria-label=\"Sheet, roll " + roll + "\">" + roll + "</a>";
  });
}

std::string encounterTableHtml(const EncounterTable& table) {
  return htmlPage(caption(table), "<section class=\"sheet\">" + encounterTableHtmlSection(table) + "</section>\n");
}

}  // namespace bestiary
