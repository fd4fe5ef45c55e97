#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/chosen_set.h"
#include "core/sheet_steps.h"
#include "rules/creature_record.h"
#include "sheet/sheet.h"
#include "sources/random.h"

namespace bestiary {

// The sheets a front end shows after a known path of steps from start-up:
// the dice of start-up, a set loaded or a habitat or profile chosen, an entry
// or an animal's place, then so many presses of SPACE. The same steps give
// the same sheet on the screen, on the command line and on the web. Each is
// nothing when SPACE could not roll the creature again so often (it then
// steps on instead).

// Entry of a loaded set as it first comes.
Sheet entrySheet(const CreatureTable& loaded, const ChosenSet& set, int entry);

// Entry of a loaded set; random stands where the loading left it.
std::optional<Sheet> setEntrySheet(const CreatureTable& loaded, const ChosenSet& set, int entry, int rerolls,
                                   RandomGenerator& random);

// A character profile's creature; code is six characters 0-9 or A-F.
std::optional<Sheet> profileSheet(const std::string& code, int rerolls, RandomGenerator& random);

// A habitat's encounters begun (the Habitat step), the dice as given: the
// state its animals are drawn from, one NextAnimal step each.
SheetState habitatBegun(float habitat, RandomGenerator random);
// The NextAnimal step taken, and the sheet of the animal it drew: a habitat's
// animals one at a time, however many, from habitatBegun.
Sheet nextAnimalSheet(SheetState& animals);

// The animal at place (from 1) of a habitat's encounters, each animal
// before it drawn in turn.
std::optional<Sheet> animalSheet(float habitat, long place, int rerolls, RandomGenerator& random);
// The same drawn on from a state whose animals are drawn up to an earlier
// place (habitatBegun, then NextAnimal steps).
std::optional<Sheet> animalSheetFrom(SheetState drawn, long place, int rerolls);

// The same animal after any number of rerolls, the animals before it drawn
// once from random (a copy is kept): the sheets of a group of it, each for
// the cost of its own rerolls alone.
std::function<std::optional<Sheet>(int rerolls)> animalSheetsAt(float habitat, long place, RandomGenerator random);

// Why a sheet cannot be had after so many rerolls; what names the creature.
std::string rerollRefusal(const std::string& what, int rerolls);

// A profile code: six characters 0-9 or A-F (either case).
bool isProfileCode(std::string_view code);

// The entry a capital letter jumps to on a set's sheet: the first of the set
// whose name begins with it; nothing when no name does.
std::optional<int> entryOfLetter(const CreatureTable& loaded, char letter);

}  // namespace bestiary
