#pragma once

#include <string>
#include <vector>

namespace bestiary::cli {

// The habitat HABITAT names: its number 1-15, or a name as titlesFitting reads
// the habitats' names ("savanna", "polar pl"). UsageError for an unknown name
// (with the nearest names suggested) and an ambiguous one (with its candidates).
long chooseHabitat(const std::string& text);

// The names a shell offers for HABITAT: the words that name one habitat.
std::vector<std::string> habitatNames();

}  // namespace bestiary::cli
