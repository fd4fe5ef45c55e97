/*
 * Gets a sheet by replaying the steps that lead to it: each route sets up a SheetState, and
 * applyStep then shows the creature and presses SPACE on it. The dice enter the state as a copy,
 * and the routes that take them by reference get them back advanced. The animal routes start from
 * habitatBegun, because an animal depends on the dice that those before it drew. The helpers at
 * the end work on text and names alone and touch no state.
 */
#include "core/rolled_sheet.h"

#include <cctype>

#include "core/sheet_steps.h"

namespace bestiary {

namespace {

// A state that shows an entry of a loaded set, the dice where the loading
// left them.
SheetState loadedState(const CreatureTable& loaded, const ChosenSet& set, RandomGenerator random) {
  SheetState state;
  state.random = random;
  // The caller's table outlives the state: shared without an owner.
  state.loaded = std::shared_ptr<const CreatureTable>(std::shared_ptr<const CreatureTable>(), &loaded);
  state.set = set;
  state.modeLetter = modeLetterOfSet(set);
  return state;
}

// The sheet after the steps that show a creature, then so many presses of
// SPACE; the dice are left where the steps took them.
std::optional<Sheet> shownThenRerolled(SheetState state, const SheetStep& shown, int rerolls,
                                       RandomGenerator& random) {
  bool taken = applyStep(state, shown);
  if (taken && rerolls > 0) taken = applyStep(state, step::Reroll{rerolls});
  // Written back before the refusal is acted on, so the caller's dice have moved past the shown
  // step even when no sheet comes back.
  random = state.random;
  if (!taken) return std::nullopt;
  return shownSheet(state);
}

}  // namespace

Sheet entrySheet(const CreatureTable& loaded, const ChosenSet& set, int entry) {
  RandomGenerator unused;
  // An Entry step that returns has been taken, and 0 rerolls ask for nothing more, so the optional
  // holds a sheet. Showing an entry draws no dice, so a throwaway generator will do.
  return *shownThenRerolled(loadedState(loaded, set, unused), step::Entry{static_cast<float>(entry)}, 0, unused);
}

std::optional<Sheet> setEntrySheet(const CreatureTable& loaded, const ChosenSet& set, int entry, int rerolls,
                                   RandomGenerator& random) {
  return shownThenRerolled(loadedState(loaded, set, random), step::Entry{static_cast<float>(entry)}, rerolls,
                           random);
}

std::optional<Sheet> profileSheet(const std::string& code, int rerolls, RandomGenerator& random) {
  SheetState state;
  state.random = random;
  return shownThenRerolled(std::move(state), step::Profile{code}, rerolls, random);
}

SheetState habitatBegun(float habitat, RandomGenerator random) {
  SheetState state;
  state.random = random;
  // Beginning a habitat draws no dice and is not refused; the first NextAnimal step makes the
  // first draw.
  applyStep(state, step::Habitat{habitat});
  return state;
}

Sheet nextAnimalSheet(SheetState& animals) {
  applyStep(animals, step::NextAnimal{});
  return shownSheet(animals);
}

std::optional<Sheet> animalSheet(float habitat, long place, int rerolls, RandomGenerator& random) {
  SheetState drawn = habitatBegun(habitat, random);
  return shownThenRerolled(std::move(drawn), step::NextAnimal{place}, rerolls, random);
}

std::optional<Sheet> animalSheetFrom(SheetState drawn, long place, int rerolls) {
  // Read before drawn is moved from. With three animals drawn, place 5 gives 2 more; at place 3
  // the count is 0, which draws nothing but still starts the reroll count at 0.
  const long ahead = place - drawn.animals->place();
  RandomGenerator unused;
  return shownThenRerolled(std::move(drawn), step::NextAnimal{ahead > 0 ? ahead : 0}, rerolls, unused);
}

std::function<std::optional<Sheet>(int rerolls)> animalSheetsAt(float habitat, long place, RandomGenerator random) {
  SheetState before = habitatBegun(habitat, random);
  // Stops one short of the animal wanted: for place 4 three are drawn here, and each call draws
  // the fourth on its own copy, so no call disturbs the next.
  if (place > 1) applyStep(before, step::NextAnimal{place - 1});
  return [before = std::move(before), place](int rerolls) { return animalSheetFrom(before, place, rerolls); };
}

std::string rerollRefusal(const std::string& what, int rerolls) {
  return what + " cannot be rerolled " + (rerolls == 1 ? std::string("once") : std::to_string(rerolls) + " times") +
         ": its strength leaves no range to roll in";
}

bool isProfileCode(std::string_view code) {
  if (code.size() != 6) return false;
  for (const char c : code) {
    // The cast matters: isxdigit is undefined for a negative value, which a plain char can hold.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::optional<int> entryOfLetter(const CreatureTable& loaded, char letter) {
  // Entries count from 1, as 0 stands for an animal or a profile's creature. The match is exact,
  // so 'b' does not find "Boar".
  for (int entry = 1; entry <= creatureCountOf(loaded); ++entry) {
    const std::string& name = loaded.at(static_cast<float>(entry)).name;
    if (!name.empty() && name[0] == letter) return entry;
  }
  return std::nullopt;
}

}  // namespace bestiary
