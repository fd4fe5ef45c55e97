#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formats/output_format.h"

namespace bestiary {

// The Markdown of a notes app: one note per creature, YAML front matter with
// the numbers a query needs, then a compact stat block of level-2 headings and
// tables. Markup characters are escaped only where they would start markup or
// end a table cell; YAML strings are always double-quoted.
std::string markdownNote(const Sheet& sheet, std::optional<int> seed);

// The format that writes such notes: "markdown" with its extension, writing
// one note per sheet added; it has no encounter table. Not among
// outputFormats(): it is chosen by --markdown-style notes.
const OutputFormat& markdownNotesFormat();

// A note's file name without ".md" for a creature's name (UTF-8):
// blanks trimmed, and the characters that a file name or a [[wiki link]]
// cannot hold, and a leading dot, replaced by "_".
std::string noteFileStem(std::string_view name);

// STEM.md, or STEM-2.md and so on when one of taken has that name in any
// case (a notes folder may live on a file system that ignores case). The name
// given is added to taken, in small letters.
std::string distinctNoteFileName(std::string_view stem, std::set<std::string>& taken);

// A note linked from the index: its file name without ".md" and the
// creature's name (UTF-8).
struct IndexedNote {
  std::string stem;
  std::string name;
};
// The entry of a note written as fileName (STEM.md) for a creature's name
// (UTF-8, blanks trimmed).
IndexedNote indexedNote(std::string_view fileName, std::string_view name);

// The index note of a notes folder: front matter with the title, seed and
// the command that writes the folder again, then a [[wiki link]] per note.
std::string notesIndex(const std::string& title, std::optional<int> seed, const std::string& rollAgain,
                       const std::vector<IndexedNote>& notes);

// Text as a YAML double-quoted scalar: "Wolf", "Say \"hi\"".
std::string yamlQuoted(std::string_view utf8Text);

}  // namespace bestiary
