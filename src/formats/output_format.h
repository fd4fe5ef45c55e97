#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/encounter_table.h"
#include "sheet/sheet.h"

namespace bestiary {

// Where a format's bytes go, piece by piece.
using ByteSink = std::function<void(std::string_view bytes)>;

// A format writing one stream of sheets as they are made: each sheet is added
// in turn and written out (or, held at most until the next, where the shape of
// the document depends on whether one follows), and the stream is finished
// once, when the last bytes are written. Memory does not grow with the number
// of sheets.
class SheetStreamWriter {
 public:
  virtual ~SheetStreamWriter() = default;
  virtual void add(const Sheet& sheet) = 0;
  virtual void finish() = 0;
};

// The paper a printed page is laid out for.
enum class Paper { a4, letter };

// How a printed booklet or group lays out its creatures: a play sheet a
// page, or compact cards four to a page (HTML only).
enum class Layout { sheets, cards };

// The option that asks for the layout again in a command line: " --layout
// cards", or nothing for the default.
std::string layoutOptionOf(Layout layout);

// What a command tells a stream beyond the sheets: the start-up seed the
// creatures were rolled with (recorded where the format has room for it),
// whether the caller asked for a list, so that one sheet is still a list of
// one, the paper a printed format lays its pages out for, whether a printed
// sheet carries its legend, and the layout of an HTML booklet.
struct StreamOptions {
  std::optional<int> seed;
  bool list = false;
  Paper paper = Paper::a4;
  bool legend = true;
  Layout layout = Layout::sheets;
  // Cards only: the cells without the document's head and tail, for a page
  // that has its own (the web's cards pages print what their download does).
  bool cellsOnly = false;
};

// A booklet: one document for a whole set or encounter, to print or read as
// a book. A title page with the seed, a contents list linking to every
// creature, then each creature on a page of its own.
struct BookletCover {
  std::string title;           // UTF-8: "Set 3 Monsters", "Habitat 5 Grassland, Savanna"
  std::string rollAgain;       // the command line that writes the booklet again
  // The creatures the contents list: how many, and each one's name (UTF-8),
  // asked for in order while the list is written, so that a long list is
  // never held whole.
  std::size_t contentsCount = 0;
  std::function<std::string()> nextContentsName;
  std::string frontMatter;     // a whole section before the sheets (the 2D6 table), in the format; may be empty
};

// An output format: its name for --format, the extension of the files export
// writes in it, its name for people and its media type (for a download), its
// writer of sheet streams, its writer of habitat encounter tables, its
// booklets and the 2D6 table as a booklet's section; each of the last three
// absent where the format has none.
struct OutputFormat {
  std::string_view name;
  std::string_view fileExtension;
  std::string_view label;
  std::string_view mediaType;
  std::unique_ptr<SheetStreamWriter> (*openStream)(ByteSink sink, const StreamOptions& options);
  std::string (*writeEncounterTable)(const EncounterTable& table);
  // A stream writing the booklet's cover and contents at once, in pieces as
  // they are made, and then each sheet added, as its own page; the first
  // sheet added is contents entry 1.
  std::unique_ptr<SheetStreamWriter> (*openBooklet)(ByteSink sink, const StreamOptions& options,
                                                    BookletCover cover) = nullptr;
  std::string (*writeBookletTable)(const EncounterTable& table) = nullptr;
};

// Adds count sheets, made one after another by nextSheet, to the stream and
// finishes it. A sheet that cannot be made raises its fault once the sheets
// before it are written.
void streamSheets(SheetStreamWriter& stream, long count, const std::function<Sheet()>& nextSheet);

// Every format: text, doc, json, markdown, html.
std::span<const OutputFormat> outputFormats();
// The format of a name (exact, small letters); nothing for any other.
const OutputFormat* outputFormatNamed(std::string_view name);
// The names, "text, doc, ...", for an error line.
std::string outputFormatNames();

}  // namespace bestiary
