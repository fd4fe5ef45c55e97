#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sheet/sheet.h"

namespace bestiary {

// One row of a habitat's encounter table, in the words of the table.
struct EncounterTableRow {
  int roll = 0;                // 2D6: 2 to 12
  float numberMet = 0;         // from the social organisation
  std::string social;          // "small group 3"
  std::string subtype;         // "Grazer"
  std::string movement;        // "walker", or the code: "F-6"
  std::string weight;          // as the sheet shows it: "360.8 kg"
  float weightKg = 0;
  float minor = 0;             // the wound thresholds
  float wounded = 0;
  float serious = 0;
  float armour = 0;            // 0 without armour
  std::string weapon;          // the attack label
  float attackDice = 0;
  float damageLowest = 0;      // damage of the lowest and the highest roll
  float damageHighest = 0;
  std::string behaviourCode;   // "H" herbivore, "O" omnivore, "C" carnivore
  Sheet sheet;                 // the whole animal
};

struct EncounterTable {
  float habitatNumber = 0;
  std::string habitat;
  std::optional<int> seed;
  std::vector<EncounterTableRow> rows;  // eleven, for 2 to 12
};

// The table a referee rolls 2D6 on, of the sheets of its rolls from 2 on
// (encounterTableSheets); its habitat is the first animal's.
EncounterTable encounterTableOf(std::vector<Sheet> sheets, std::optional<int> seed);

// The table as plain text (UTF-8, LF), Markdown, JSON and an HTML page.
std::string encounterTableText(const EncounterTable& table);
std::string encounterTableMarkdown(const EncounterTable& table);
std::string encounterTableJson(const EncounterTable& table);
std::string encounterTableHtml(const EncounterTable& table);
// The HTML table alone, as a section of a page (a booklet's).
std::string encounterTableHtmlSection(const EncounterTable& table);
// The same with a first column headed firstHeading, each row's cell the HTML
// rowCell gives it (its links, on the web).
std::string encounterTableHtmlSection(const EncounterTable& table, const std::string& firstHeading,
                                      const std::function<std::string(const EncounterTableRow& row)>& rowCell);
// The HTML table as a booklet's front matter: each roll links to its sheet,
// the booklet's creatures being the table's rows in order.
std::string encounterTableBookletHtml(const EncounterTable& table);

}  // namespace bestiary
