#include "formats/encounter_table.h"

#include <nlohmann/json.hpp>

#include "console/cp437.h"
#include "formats/encounter_sheets.h"
#include "formats/html_sheet.h"
#include "formats/json_number.h"
#include "formats/markdown_sheet.h"
#include "formats/number_text.h"

namespace bestiary {

namespace {

constexpr int kLowestRoll = 2;
constexpr int kRows = 11;

float woundMarks(const SheetModel& sheet, const std::string& label) {
  for (const SheetWoundRow& row : sheet.wounds) {
    if (row.label == label) return row.marks;
  }
  return 0;
}

EncounterTableRow tableRow(int roll, SheetModel sheet) {
  EncounterTableRow row;
  row.roll = roll;
  const SheetAnimal animal = sheet.animal.value_or(SheetAnimal{});
  row.numberMet = animal.numberMet;
  row.social = utf8Of(animal.social);
  row.subtype = animal.subtype;
  row.movement = animal.movement.empty() ? std::string("walker") : animal.movement;
  row.weight = weightText(sheet.weightShown, sheet.weightUnit);
  row.weightKg = sheet.weightKg;
  row.minor = woundMarks(sheet, "MINOR");
  row.wounded = woundMarks(sheet, "WOUNDED");
  row.serious = woundMarks(sheet, "SERIOUS");
  row.armour = sheet.hasArmour ? sheet.armour : 0;
  row.weapon = utf8Of(sheet.attackLabel);
  row.attackDice = sheet.attackDice;
  row.damageLowest = sheet.attackRolls.front().damage;
  row.damageHighest = sheet.attackRolls.back().damage;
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
  std::vector<SheetModel> sheets = encounterSheets(habitatNumber, kRows, random);
  for (int i = 0; i < kRows; ++i) table.rows.push_back(tableRow(kLowestRoll + i, std::move(sheets[i])));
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
  using json = nlohmann::ordered_json;
  json rows = json::array();
  for (const EncounterTableRow& row : table.rows) {
    rows.push_back({{"roll", row.roll},
                    {"number_met", jsonNumber(row.numberMet)},
                    {"social", row.social},
                    {"subtype", row.subtype},
                    {"movement", row.movement},
                    {"weight_kg", jsonNumber(row.weightKg)},
                    {"weight_shown", row.weight},
                    {"hits", {{"minor", jsonNumber(row.minor)},
                              {"wounded", jsonNumber(row.wounded)},
                              {"serious", jsonNumber(row.serious)}}},
                    {"armour", jsonNumber(row.armour)},
                    {"weapon", row.weapon},
                    {"attack_dice", jsonNumber(row.attackDice)},
                    {"damage_lowest", jsonNumber(row.damageLowest)},
                    {"damage_highest", jsonNumber(row.damageHighest)},
                    {"behaviour_code", row.behaviourCode},
                    {"name", utf8Of(row.sheet.name)},
                    {"profile_code", utf8Of(row.sheet.profileCode)}});
  }
  const json object = {{"format_version", 1},
                       {"seed", table.seed ? json(*table.seed) : json(nullptr)},
                       {"habitat_number", jsonNumber(table.habitatNumber)},
                       {"habitat", utf8Of(table.habitat)},
                       {"rows", rows}};
  return object.dump(2) + "\n";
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
