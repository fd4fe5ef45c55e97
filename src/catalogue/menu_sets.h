#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "rules/creature_record.h"
#include "sources/catalogue_reader.h"
#include "sources/random.h"

namespace bestiary {

// The seven choices of the main menu, titled as the menu lists them: the six
// catalogue sets and the animal encounters.
inline constexpr int kCatalogueSets = 6;
inline constexpr int kEncounterChoice = 7;
inline constexpr std::array<std::string_view, 7> kMenuTitles = {
    "Perry Rhodan",        "Dinosaurs",        "Earth Animals", "Prehistoric Animals",
    "Mythical Animals",    "Space 1889",       "Traveller (animal encounters from FIRST IN)"};

// Loads the set of a menu choice exactly as the menu does: the reader goes to
// the first set, then to set 2 to 6 when the choice is exactly that number, and
// the set is loaded and rolled from there. Returns the names as read, for the
// menu to echo.
std::vector<std::string> loadMenuSet(CatalogueReader& reader, CreatureTable& table, RandomGenerator& random,
                                     float choice);

// "M" for the first set, "A" for every other choice.
std::string_view modeLetterOf(float choice);

}  // namespace bestiary
