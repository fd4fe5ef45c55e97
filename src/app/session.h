#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "app/browse_state.h"
#include "console/console.h"
#include "console/output_channel.h"
#include "rules/creature_record.h"
#include "sets/user_set.h"
#include "sources/catalogue_reader.h"
#include "sources/clock.h"
#include "sources/random.h"

namespace bestiary {

// Everything one run of the program knows, from start-up to the next
// restart. A restart builds a fresh one; only the console (screen and keys)
// outlives it.
struct Session {
  Session(Console& console, const Clock& clock, const std::filesystem::path& exportDirectory);

  Console& console;
  const Clock& clock;
  OutputChannels channels;
  RandomGenerator random;
  StartSeed startSeed;
  CatalogueReader catalogue;
  CreatureTable creatures;

  // The user's own sets, numbered from 10 in the menu; none by default.
  std::span<const UserSet> userSets;
  float setChoice = 0;
  // The user set chosen at the menu, if any.
  const UserSet* userSet = nullptr;
  std::string modeLetter;

  BrowseState browse;

  std::string exportName;

  // What the program is doing, named in the fault box.
  std::string step;
};

}  // namespace bestiary
