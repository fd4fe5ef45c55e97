#pragma once

#include <span>
#include <string_view>

namespace bestiary {

// One creature line of the catalogue: its first 24 items in the catalogue's
// item syntax (name to abilities, separated by commas), and its description,
// the 25th item, kept apart so the long paragraphs stay readable.
struct CreatureLine {
  std::string_view items;
  std::string_view description;
};

// Each habitat line holds its four items: name, encounter number, subtype
// modifier, size modifier.
std::span<const std::string_view> habitatLines();

// The creature sets in menu order, without their terminator records.
std::span<const CreatureLine> perryRhodanLines();
std::span<const CreatureLine> dinosaurLines();
std::span<const CreatureLine> earthAnimalLines();
std::span<const CreatureLine> prehistoricAnimalLines();
std::span<const CreatureLine> mythicalAnimalLines();
std::span<const CreatureLine> space1889Lines();

}  // namespace bestiary
