#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/chosen_set.h"
#include "core/encounter_sheets.h"
#include "rules/creature_record.h"
#include "sets/user_set.h"
#include "sheet/sheet.h"
#include "sources/random.h"

namespace bestiary {

// The steps from start-up to a sheet, as plain values: the terminal program
// takes them one by one as keys come, and the command line and the web
// replay them, through the one step function below.
namespace step {
struct StartUp {  // the dice of start-up, by the seed that gives them
  int seed = 0;
  bool operator==(const StartUp&) const = default;
};
struct LoadSet {  // a menu number: a set loaded and rolled
  float choice = 0;
  const UserSet* user = nullptr;  // the user set the number names, if any
  bool operator==(const LoadSet&) const = default;
};
struct Profile {  // a character profile typed
  std::string code;
  bool operator==(const Profile&) const = default;
};
struct Habitat {  // a habitat's encounters begun
  float habitat = 0;
  bool operator==(const Habitat&) const = default;
};
struct Entry {  // an entry of the loaded set shown
  float entry = 0;
  bool operator==(const Entry&) const = default;
};
struct NextAnimal {  // the habitat's next animal shown, so many times
  long count = 1;
  bool operator==(const NextAnimal&) const = default;
};
struct Reroll {  // SPACE on the sheet shown, so many times
  long count = 1;
  bool operator==(const Reroll&) const = default;
};
}  // namespace step

using SheetStep = std::variant<step::StartUp, step::LoadSet, step::Profile, step::Habitat, step::Entry,
                               step::NextAnimal, step::Reroll>;
// The steps of one run from start-up, in the order taken.
using StepPath = std::vector<SheetStep>;

// Where the steps so far left the dice and the creatures. A set's creatures
// keep what SPACE did to them when another entry is shown and this one again.
struct SheetState {
  RandomGenerator random;
  // The set as loaded, shared by copies of the state (nothing changes it),
  // and the entries SPACE rolled since, by entry.
  std::shared_ptr<const CreatureTable> loaded;
  std::map<std::int64_t, CreatureRecord> rolled;
  CreatureRecord profileCreature;
  std::optional<ChosenSet> set;  // the set loaded, when it is one a sheet can name
  std::optional<EncounterSheets> animals;  // a habitat's animals, once begun
  std::string profileCode;
  std::string modeLetter;
  float entry = 0;  // the entry shown; 0 for the animal or the profile's creature
  int rerolls = 0;  // presses of SPACE on the sheet shown since it came
  std::vector<std::string> loadedNames;  // the names the last load read, in order
};

// Takes one step; false when it cannot be taken (SPACE on a creature whose
// strength leaves no range to roll in), the state then as it was.
bool applyStep(SheetState& state, const SheetStep& taken);

// Adds a step taken to a path, as the same path shortest: presses of SPACE
// and animals drawn one after another are counted in one step, and an entry
// shown and left without SPACE gives way to the next (it drew no dice). A
// path kept while keys come so grows only with what changed the creatures.
void appendStep(StepPath& path, const SheetStep& taken);

// The set as loaded, for its count and its names (SPACE changes neither);
// an empty table before a set is loaded.
const CreatureTable& loadedSet(const SheetState& state);
// The creature whose sheet is shown.
const CreatureRecord& shownCreature(const SheetState& state);
// Its sheet, with where it came from.
Sheet shownSheet(const SheetState& state);

// The sheet after the steps from a state; nothing when a step cannot be taken.
// random ends where the steps left the dice.
std::optional<Sheet> sheetAfter(SheetState state, std::span<const SheetStep> steps);
std::optional<Sheet> sheetAfterPath(std::span<const SheetStep> path);

// The steps as a reader would say them: "start-up 42, set 2, entry 1, SPACE".
std::string pathText(std::span<const SheetStep> path);

}  // namespace bestiary
