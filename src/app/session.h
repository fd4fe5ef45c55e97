#pragma once

#include <filesystem>
#include <string>

#include "catalogue/creature_record.h"
#include "console/catalogue_reader.h"
#include "console/console.h"
#include "console/output_channel.h"
#include "console/random.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// Thrown to leave whatever screen is showing and run start-up again.
struct Restart {};
// Thrown to end the program with an exit status.
struct EndOfProgram {
  int status = 0;
};

// Everything one run of the program knows, from start-up to the next
// restart. A restart builds a fresh one; only the console (screen and keys)
// outlives it.
struct Session {
  Session(Console& console, const Clock& clock, const std::filesystem::path& exportDirectory);

  Console& console;
  const Clock& clock;
  TextScreen& screen;
  OutputChannels channels;
  RandomGenerator random;
  StartSeed startSeed;
  CatalogueReader catalogue;
  CreatureTable creatures;

  float setChoice = 0;
  std::string modeLetter;
  std::string setTitle;

  // The entry whose sheet is shown; also where the alphabetical browse stands.
  float currentIndex = 0;
  float jumpPending = 0;
  std::string jumpLetter;
  int browseCharacter = 55;  // "7": where every browse pass starts

  SheetValues sheet;
  std::string exportName;

  // What the program is doing, named in the fault box.
  std::string step;
};

}  // namespace bestiary
