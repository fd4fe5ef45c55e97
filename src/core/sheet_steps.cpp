/*
 * Carries out the steps from start-up to a sheet on one SheetState, and turns the state into the
 * sheet shown. applyStep hands each step to StepTaker, which changes the dice, the creatures and
 * the entry shown; shownSheet then reads the result without changing it. Entry 0 means a habitat's
 * animal once encounters are begun, otherwise the profile's creature, and another entry means the
 * loaded set. The loaded table stays as it came, with rolled creatures kept beside it, so copies
 * of a state can share it. appendStep and pathText only handle the record of steps and take none
 * themselves.
 */
#include "core/sheet_steps.h"

#include <cmath>

#include "catalogue/builtin_catalogue.h"
#include "catalogue/creature_loader.h"
#include "catalogue/menu_sets.h"
#include "core/start_up_dice.h"
#include "encounter/character_profile.h"
#include "sets/set_sources.h"
#include "sheet/sheet_builder.h"
#include "sources/catalogue_reader.h"
#include "text/conversions.h"
#include "text/number_text.h"

namespace bestiary {

namespace {

// The choice whose mode letter a profile's sheet carries; no set is loaded by it here.
constexpr float kProfileChoice = 9;

// The set a menu number loads, when a sheet can name it.
std::optional<ChosenSet> chosenSetOf(const step::LoadSet& load) {
  const float whole = roundToWhole(load.choice);
  // A choice such as 2.5 has no whole number to name, so its sheets go without a set's origin.
  if (whole != load.choice) return std::nullopt;
  // Comes before the range check, so a user set may have a number outside the catalogue's.
  if (load.user) return ChosenSet{static_cast<int>(whole), load.user};
  if (whole >= 1 && whole <= kCatalogueSets) return ChosenSet{static_cast<int>(whole), nullptr};
  return std::nullopt;
}

// The creature SPACE rolls: the animal, the profile's creature, or the
// entry shown, copied from the loaded set the first time.
CreatureRecord& rolledCreature(SheetState& state) {
  if (state.entry == 0) return state.animals ? state.animals->animal() : state.profileCreature;
  const CreatureRecord& loaded = loadedSet(state).at(state.entry);
  // try_emplace copies the loaded creature only when the entry has no copy yet; later presses go
  // on from the creature already rolled. Animals and profile creatures are rolled in place
  // instead.
  return state.rolled.try_emplace(roundToWhole(state.entry), loaded).first->second;
}

// Takes one kind of step per overload, on the caller's state. Only Reroll can answer false.
struct StepTaker {
  SheetState& state;

  bool operator()(const step::StartUp& startUp) {
    // Everything goes, not just the dice: set, animals, profile and rolled creatures of an earlier
    // run.
    state = SheetState{};
    state.random = startUpDice(startUp.seed).random;
    return true;
  }
  bool operator()(const step::LoadSet& load) {
    state.set = chosenSetOf(load);
    state.modeLetter = load.user ? load.user->modeLetter : std::string(modeLetterOf(load.choice));
    // A new table rather than the old one refilled, since copies of the state may still share the
    // old one.
    auto table = std::make_shared<CreatureTable>();
    if (load.user) {
      state.loadedNames = loadUserSet(*load.user, *table, state.random);
    } else {
      CatalogueReader reader(builtinCatalogue());
      state.loadedNames = loadMenuSet(reader, *table, state.random, load.choice);
    }
    state.loaded = std::move(table);
    // The rolled creatures belong to the set before; kept, entry 3 of the new set would show the
    // old set's entry 3.
    state.rolled.clear();
    return true;
  }
  bool operator()(const step::Profile& profile) {
    state.modeLetter = modeLetterOf(kProfileChoice);
    state.profileCode = profile.code;
    // Starts from a blank record, so nothing of an earlier profile shows through.
    state.profileCreature = CreatureRecord{};
    convertCharacterProfile(profile.code, state.profileCreature, state.random);
    state.entry = 0;
    state.rerolls = 0;
    return true;
  }
  bool operator()(const step::Habitat& habitat) {
    state.modeLetter = modeLetterOf(kEncounterChoice);
    // Replaces any encounters begun before. No animal is drawn yet, so a NextAnimal step has to
    // follow.
    state.animals.emplace(builtinHabitatTable(), habitat.habitat);
    return true;
  }
  bool operator()(const step::Entry& entry) {
    // Looked up before anything is written, so a fault here leaves the entry shown as it was.
    loadedSet(state).at(entry.entry);  // an entry the table has, or its fault
    state.entry = entry.entry;
    state.rerolls = 0;
    return true;
  }
  bool operator()(const step::NextAnimal& next) {
    // Needs a Habitat step first, as animals is empty until then. Skipping makes no sheet for the
    // animals passed; shownSheet asks for one only at the end.
    for (long i = 0; i < next.count; ++i) state.animals->skip(state.random);
    state.entry = 0;
    state.rerolls = 0;
    return true;
  }
  bool operator()(const step::Reroll& reroll) {
    // Rolling keeps the strength below its top: what SPACE allows depends on
    // the creature as it first came, so one look decides for every press.
    if (reroll.count > 0 && !isRerollable(shownCreature(state))) return false;
    // Fetched after the check, so a refused press leaves no copy in the rolled entries.
    CreatureRecord& creature = rolledCreature(state);
    for (long i = 0; i < reroll.count; ++i) rollCreature(creature, state.random);
    state.rerolls += static_cast<int>(reroll.count);
    return true;
  }
};

// Names a step for pathText. numberToText brings its own space before a positive number ("set" and
// 2 give "set 2"), while std::to_string does not, so those words end in one.
struct StepNamer {
  std::string operator()(const step::StartUp& startUp) const { return "start-up " + std::to_string(startUp.seed); }
  std::string operator()(const step::LoadSet& load) const { return "set" + numberToText(load.choice); }
  std::string operator()(const step::Profile& profile) const { return "profile " + profile.code; }
  std::string operator()(const step::Habitat& habitat) const { return "habitat" + numberToText(habitat.habitat); }
  std::string operator()(const step::Entry& entry) const { return "entry" + numberToText(entry.entry); }
  std::string operator()(const step::NextAnimal& next) const { return "next animal" + times(next.count); }
  std::string operator()(const step::Reroll& reroll) const { return "SPACE" + times(reroll.count); }
  static std::string times(long count) { return count == 1 ? "" : " x" + std::to_string(count); }
};

}  // namespace

bool applyStep(SheetState& state, const SheetStep& taken) { return std::visit(StepTaker{state}, taken); }

// Looks only at the last step, because joining presses across another step would change the order
// in which dice are drawn. SPACE x2 followed by SPACE becomes SPACE x3.
void appendStep(StepPath& path, const SheetStep& taken) {
  if (!path.empty()) {
    SheetStep& last = path.back();
    if (auto* reroll = std::get_if<step::Reroll>(&last); reroll && std::holds_alternative<step::Reroll>(taken)) {
      reroll->count += std::get<step::Reroll>(taken).count;
      return;
    }
    if (auto* next = std::get_if<step::NextAnimal>(&last); next && std::holds_alternative<step::NextAnimal>(taken)) {
      next->count += std::get<step::NextAnimal>(taken).count;
      return;
    }
    if (std::holds_alternative<step::Entry>(last) && std::holds_alternative<step::Entry>(taken)) {
      // Entry 1 then entry 3 leaves entry 3 alone. After a press of SPACE the last step is a
      // Reroll, so the rolled entry stays in the path.
      last = taken;
      return;
    }
  }
  path.push_back(taken);
}

const CreatureTable& loadedSet(const SheetState& state) {
  // Static, so that the reference handed out stays valid after the call.
  static const CreatureTable kNoSet;
  return state.loaded ? *state.loaded : kNoSet;
}

const CreatureRecord& shownCreature(const SheetState& state) {
  // Makes the same choice as rolledCreature but adds no copy, so looking at a creature leaves the
  // state unchanged.
  if (state.entry == 0) return state.animals ? state.animals->animal() : state.profileCreature;
  const auto rolled = state.rolled.find(roundToWhole(state.entry));
  return rolled != state.rolled.end() ? rolled->second : loadedSet(state).at(state.entry);
}

Sheet shownSheet(const SheetState& state) {
  // One sheet made in place and returned as it is: a long run of animals
  // moves none.
  const bool animal = state.entry == 0 && state.animals;
  Sheet sheet = animal ? state.animals->sheet() : buildSheet(shownCreature(state), state.modeLetter);
  if (animal) {
    // An animal's sheet already says where it came from; only the presses of SPACE are counted
    // here.
    sheet.origin.rerolls = state.rerolls;
  } else if (state.entry == 0) {
    sheet.origin = SheetOrigin{0, "", 0, state.profileCode, state.rerolls};
  } else if (state.set) {
    sheet.origin = setOrigin(*state.set, static_cast<int>(roundToWhole(state.entry)), state.rerolls);
  }
  return sheet;
}

std::optional<Sheet> sheetAfter(SheetState state, std::span<const SheetStep> steps) {
  for (const SheetStep& taken : steps) {
    // Stops at the first refused step. The state is the function's own copy, so the caller's is
    // not left halfway.
    if (!applyStep(state, taken)) return std::nullopt;
  }
  return shownSheet(state);
}

std::optional<Sheet> sheetAfterPath(std::span<const SheetStep> path) { return sheetAfter(SheetState{}, path); }

std::string pathText(std::span<const SheetStep> path) {
  std::string text;
  for (const SheetStep& taken : path) {
    if (!text.empty()) text += ", ";
    text += std::visit(StepNamer{}, taken);
  }
  return text;
}

}  // namespace bestiary
