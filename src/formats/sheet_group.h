#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/output_format.h"
#include "sheet/sheet.h"

namespace bestiary {

// Several individuals of one creature in one document: what they share is
// printed once, what differs for each with a wound track of its own.
struct SheetGroup {
  std::vector<Sheet> individuals;  // at least one, all of one creature
  std::optional<int> seed;
  Paper paper = Paper::a4;
  std::string note;       // said under the title when not empty (UTF-8)
  std::string rollAgain;  // the command that writes the same group; empty for none
  bool legend = true;     // the printed page carries the sheet's legend
  Layout layout = Layout::sheets;  // HTML: each individual as a card, four to a page
};

// A group in a format; each writes the whole document.
std::string groupText(const SheetGroup& group);      // 80 columns, UTF-8
std::string groupMarkdown(const SheetGroup& group);  // GitHub Markdown
std::string groupHtml(const SheetGroup& group);      // a page to print
std::string groupJson(const SheetGroup& group);      // the group's size and its sheet objects

using GroupWriter = std::string (*)(const SheetGroup& group);

// The group writer of a format; nothing for a format without one (doc).
GroupWriter groupWriterOf(std::string_view formatName);
// "text, json, markdown, html", for an error line.
std::string groupFormatNames();

// The lines the writers share, plain UTF-8 text, not escaped.
namespace group_lines {
std::string title(const SheetGroup& group);           // "Allosaurus, a group of 3"
std::string origin(const SheetGroup& group);          // "Set 2 Dinosaurs, entry 1 · seed 42"
std::string kind(const Sheet& sheet);                 // "Mode A, melee level 4, range C,1 3+"
std::string heading(const Sheet& sheet, std::size_t index);  // "1. R9L200 (--rerolls 0)"
std::vector<std::string> attributes(const Sheet& sheet);     // "strength 30 (+8)", ..., "weight 4.2 t"
std::string place(const SheetHitLocation& location);  // "3,4 Skull", "Vitals"
// Whether every individual has the same to-hit modifiers (they follow its size).
bool sharesPenalties(const SheetGroup& group);
// "3,4 Skull 61", one per hit location; with its modifier, "3,4 Skull 61 (- 3)",
// where the group does not share them.
std::vector<std::string> points(const Sheet& sheet, bool withPenalty);
std::vector<std::string> effects(const Sheet& sheet);        // "major >11", "torso speed 7 m", ...
std::vector<std::string> damage(const Sheet& sheet);         // "3D6", "3: 5", one per dice total
}  // namespace group_lines

}  // namespace bestiary
