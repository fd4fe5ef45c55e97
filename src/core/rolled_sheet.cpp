#include "core/rolled_sheet.h"

#include <cctype>

#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "catalogue/habitat_table.h"
#include "catalogue/menu_sets.h"
#include "core/encounter_sheets.h"
#include "encounter/character_profile.h"
#include "sheet/sheet_builder.h"

namespace bestiary {

namespace {

constexpr float kProfileChoice = 9;

// The creature after so many presses of SPACE, each rolling it again in
// place; false once one cannot be. Only the last is made a sheet: what a
// press allows depends on the creature alone.
bool rolledAgain(CreatureRecord& creature, int rerolls, RandomGenerator& random) {
  for (int i = 0; i < rerolls; ++i) {
    if (!isRerollable(creature)) return false;
    rollCreature(creature, random);
  }
  return true;
}

std::optional<Sheet> rerolled(CreatureRecord& creature, std::string_view modeLetter, int rerolls,
                              RandomGenerator& random) {
  if (!rolledAgain(creature, rerolls, random)) return std::nullopt;
  Sheet sheet = buildSheet(creature, modeLetter);
  sheet.origin.rerolls = rerolls;
  return sheet;
}

}  // namespace

Sheet entrySheet(const CreatureTable& loaded, const ChosenSet& set, int entry) {
  Sheet sheet = buildSheet(loaded.at(static_cast<float>(entry)), modeLetterOfSet(set));
  sheet.origin = setOrigin(set, entry);
  return sheet;
}

std::optional<Sheet> setEntrySheet(const CreatureTable& loaded, const ChosenSet& set, int entry, int rerolls,
                                   RandomGenerator& random) {
  CreatureRecord creature = loaded.at(static_cast<float>(entry));
  std::optional<Sheet> sheet = rerolled(creature, modeLetterOfSet(set), rerolls, random);
  if (sheet) sheet->origin = setOrigin(set, entry, rerolls);
  return sheet;
}

std::optional<Sheet> profileSheet(const std::string& code, int rerolls, RandomGenerator& random) {
  CreatureRecord creature;
  convertCharacterProfile(code, creature, random);
  std::optional<Sheet> sheet = rerolled(creature, modeLetterOf(kProfileChoice), rerolls, random);
  if (sheet) sheet->origin = SheetOrigin{0, "", 0, code, rerolls};
  return sheet;
}

std::optional<Sheet> animalSheet(float habitat, long place, int rerolls, RandomGenerator& random) {
  return animalSheetFrom(EncounterSheets(builtinHabitatTable(), habitat), place, rerolls, random);
}

std::optional<Sheet> animalSheetFrom(EncounterSheets drawn, long place, int rerolls, RandomGenerator& random) {
  while (drawn.place() < place) drawn.skip(random);
  if (!rolledAgain(drawn.animal(), rerolls, random)) return std::nullopt;
  Sheet sheet = drawn.sheet();
  sheet.origin.rerolls = rerolls;
  return sheet;
}

std::function<std::optional<Sheet>(int rerolls)> animalSheetsAt(float habitat, long place, RandomGenerator random) {
  EncounterSheets before(builtinHabitatTable(), habitat);
  while (before.place() < place - 1) before.skip(random);
  return [before, random, place](int rerolls) {
    RandomGenerator dice = random;
    return animalSheetFrom(before, place, rerolls, dice);
  };
}

std::string rerollRefusal(const std::string& what, int rerolls) {
  return what + " cannot be rerolled " + (rerolls == 1 ? std::string("once") : std::to_string(rerolls) + " times") +
         ": its strength leaves no range to roll in";
}

bool isProfileCode(std::string_view code) {
  if (code.size() != 6) return false;
  for (const char c : code) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::optional<int> entryOfLetter(const CreatureTable& loaded, char letter) {
  for (int entry = 1; entry <= creatureCountOf(loaded); ++entry) {
    const std::string& name = loaded.at(static_cast<float>(entry)).name;
    if (!name.empty() && name[0] == letter) return entry;
  }
  return std::nullopt;
}

}  // namespace bestiary
