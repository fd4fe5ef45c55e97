#include "formats/encounter_table.h"

#include "catalogue/builtin_catalogue.h"
#include "formats/html_sheet.h"
#include "formats/json_sheet.h"
#include "formats/json_writer.h"
#include "formats/markdown_sheet.h"
#include "formats/plain_number.h"
#include "sheet/encounter_sheets.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

constexpr int kLowestRoll = 2;
constexpr int kRows = 11;

float woundThreshold(const Sheet& sheet, std::string_view label) {
  for (const SheetWoundRow& row : sheet.wounds) {
    if (row.label == label) return row.marks.shown;
  }
  return 0;
}

EncounterTableRow tableRow(int roll, Sheet sheet) {
  EncounterTableRow row;
  row.roll = roll;
  const AnimalDetails animal = sheet.animal.value_or(AnimalDetails{});
  row.numberMet = animal.numberMet;
  row.social = utf8Of(animal.social);
  row.subtype = animal.subtype;
  row.movement = animal.movement.empty() ? std::string("walker") : animal.movement;
  row.weight = weightText(sheet.weight.shown, sheet.weightUnit);
  row.weightKg = sheet.weightKg;
  row.minor = woundThreshold(sheet, "MINOR");
  row.wounded = woundThreshold(sheet, "WOUNDED");
  row.serious = woundThreshold(sheet, "SERIOUS");
  row.armour = sheet.hasArmour ? sheet.armour.shown : 0;
  row.weapon = utf8Of(sheet.attackLabel);
  row.attackDice = sheet.attackDice;
  row.damageLowest = sheet.attackRolls.front().damage.shown;
  row.damageHighest = sheet.attackRolls.back().damage.shown;
  row.behaviourCode = std::string(1, static_cast<char>(animal.type.at(0) - 'a' + 'A'));
  row.sheet = std::move(sheet);
  return row;
}

// The columns every format shows, as text.
std::vector<std::string> columns(const EncounterTableRow& row) {
  return {std::to_string(row.roll),
          plainNumber(row.numberMet),
          row.social,
          row.subtype + " " + row.movement,
          row.weight,
          plainNumber(row.minor) + "/" + plainNumber(row.wounded) + "/" + plainNumber(row.serious),
          row.armour > 0 ? plainNumber(row.armour) : "none",
          row.weapon + " " + plainNumber(row.attackDice) + "D6: " + plainNumber(row.damageLowest) + "-" +
              plainNumber(row.damageHighest),
          row.behaviourCode};
}

const std::vector<std::string>& headings() {
  static const std::vector<std::string> kHeadings{"2D6",  "Met",    "Social",          "Animal", "Weight",
                                                  "Hits", "Armour", "Weapon, damage", "Code"};
  return kHeadings;
}

std::string caption(const EncounterTable& table) {
  std::string text = "Habitat " + plainNumber(table.habitatNumber) + ": " + utf8Of(table.habitat);
  if (table.seed) text += ", seed " + std::to_string(*table.seed);
  return text;
}

}  // namespace

EncounterTable rollEncounterTable(float habitatNumber, std::optional<int> seed, RandomGenerator& random) {
  EncounterTable table;
  table.seed = seed;
  EncounterSheets sheets(builtinHabitatTable(), habitatNumber);
  for (int i = 0; i < kRows; ++i) table.rows.push_back(tableRow(kLowestRoll + i, sheets.next(random)));
  // A habitat out of range was replaced by the first animal's.
  table.habitatNumber = table.rows.front().sheet.animal->habitatNumber;
  table.habitat = table.rows.front().sheet.animal->habitat;
  return table;
}

std::string encounterTableText(const EncounterTable& table) {
  std::vector<std::vector<std::string>> lines{headings()};
  for (const EncounterTableRow& row : table.rows) lines.push_back(columns(row));
  std::vector<std::size_t> widths(headings().size(), 0);
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], line[i].size());
  }
  std::string text = caption(table) + "\n";
  for (const auto& line : lines) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Numbers stand right in their column, words left.
      const std::string pad(widths[i] - line[i].size(), ' ');
      out += (i < 2 ? pad + line[i] : line[i] + pad) + "  ";
    }
    out.erase(out.find_last_not_of(' ') + 1);
    text += out + "\n";
  }
  return text;
}

std::string encounterTableMarkdown(const EncounterTable& table) {
  std::string md = "# " + markdownEscaped(caption(table)) + "\n\n|";
  for (const std::string& heading : headings()) md += " " + heading + " |";
  md += "\n|";
  for (std::size_t i = 0; i < headings().size(); ++i) md += i < 2 ? " ---: |" : " --- |";
  md += "\n";
  for (const EncounterTableRow& row : table.rows) {
    md += "|";
    for (const std::string& column : columns(row)) md.append(" ").append(markdownEscaped(column)).append(" |");
    md += "\n";
  }
  return md;
}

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
  text("habitat", utf8Of(table.habitat));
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

std::string encounterTableHtml(const EncounterTable& table) {
  std::string html = "<section class=\"sheet\"><h1>" + htmlText(caption(table)) + "</h1><table><tr>";
  for (const std::string& heading : headings()) html += "<th>" + htmlText(heading) + "</th>";
  html += "</tr>";
  for (const EncounterTableRow& row : table.rows) {
    html += "<tr>";
    const std::vector<std::string> cells = columns(row);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      html += (i < 2 ? "<td class=\"n\">" : "<td>") + htmlText(cells[i]) + "</td>";
    }
    html += "</tr>";
  }
  html += "</table></section>\n";
  return htmlPage(caption(table), html);
}

}  // namespace bestiary
