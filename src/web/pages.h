#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/encounter_table.h"
#include "formats/output_format.h"
#include "rules/creature_record.h"
#include "sets/user_set.h"
#include "sheet/sheet.h"
#include "web/addresses.h"

namespace bestiary::web {

// The pages of the site as HTML, from values worked out before. Every text
// that comes from a set file or from the request is escaped.

std::string menuPage(int seed, std::span<const UserSet> userSets, Paper paper);

// A set's creatures, each a link to its sheet; title in UTF-8.
std::string indexPage(int seed, int set, const std::string& title, const CreatureTable& creatures, Paper paper);

std::string habitatsPage(int seed, Paper paper);
std::string tablePage(int seed, int habitat, const EncounterTable& table, Paper paper);

// Where a sheet page leads besides its own rerolls and downloads; an empty
// address is a link the page leaves out.
struct SheetNeighbours {
  std::string previous;
  std::string next;
  std::string up;  // the set's index or the habitats
  std::string upLabel;
  std::string jump;  // where a letter leads, the letter appended
  std::string table;  // an animal's habitat's 2D6 table
};

std::string sheetPage(const Sheet& sheet, const SheetSteps& steps, const SheetNeighbours& neighbours, Paper paper);

// Its links keep the seed when the request held a valid one.
std::string errorPage(int status, const std::string& message, Paper paper, std::optional<int> seed = std::nullopt);

}  // namespace bestiary::web
