#pragma once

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

// What a command tells a stream beyond the sheets: the start-up seed the
// creatures were rolled with (recorded where the format has room for it),
// whether the caller asked for a list, so that one sheet is still a list of
// one, and the paper a printed format lays its pages out for.
struct StreamOptions {
  std::optional<int> seed;
  bool list = false;
  Paper paper = Paper::a4;
};

// An output format: its name for --format, the extension of the files export
// writes in it, its name for people and its media type (for a download), its
// writer of sheet streams, and its writer of habitat encounter tables, absent
// where it has none.
struct OutputFormat {
  std::string_view name;
  std::string_view fileExtension;
  std::string_view label;
  std::string_view mediaType;
  std::unique_ptr<SheetStreamWriter> (*openStream)(ByteSink sink, const StreamOptions& options);
  std::string (*writeEncounterTable)(const EncounterTable& table);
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
