#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "app/browse_state.h"
#include "console/console.h"
#include "console/output_channel.h"
#include "core/sheet_steps.h"
#include "sets/user_set.h"
#include "sources/catalogue_reader.h"
#include "sources/clock.h"
#include "sources/random.h"

namespace bestiary {

// Told of each sheet the program shows on the screen, with the steps since
// start-up that led to it.
using SheetWatcher = std::function<void(const StepPath& steps, const Sheet& shown)>;

// Everything one run of the program knows, from start-up to the next
// restart. A restart builds a fresh one; only the console (screen and keys)
// outlives it.
struct Session {
  Session(Console& console, const Clock& clock, const std::filesystem::path& exportDirectory,
          const std::filesystem::path& stagingDirectory);

  Console& console;
  const Clock& clock;
  OutputChannels channels;
  StartSeed startSeed;
  CatalogueReader catalogue;

  // The dice and the creatures, moved on only by the steps below, the same
  // the command line and the web replay.
  SheetState sheets;
  // Every step taken since start-up, in order (counted where they repeat).
  StepPath steps;
  // Told of each sheet shown on the screen, with the steps that led to it.
  SheetWatcher watcher;

  // The user's own sets, numbered from 10 in the menu; none by default.
  std::span<const UserSet> userSets;
  float setChoice = 0;
  // The user set chosen at the menu, if any.
  const UserSet* userSet = nullptr;

  BrowseState browse;

  std::string exportName;

  // What the program is doing, named in the fault box.
  std::string step;
};

// Takes one step and keeps it in the session's path; false as applyStep, the
// step then not kept.
bool takeStep(Session& session, SheetStep taken);

}  // namespace bestiary
