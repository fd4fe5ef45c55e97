#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/encounter_table.h"
#include "rules/creature_record.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_values.h"

namespace bestiary {

// One creature as a command hands it to a format: the values prepared for its
// sheet (the attack label carries over between animals, as on the screen),
// the mode letter of its menu choice, and for a generated animal what its
// sheet model adds.
struct CreatureDocument {
  const CreatureRecord& creature;
  SheetValues& values;
  std::string_view modeLetter;
  const SheetAnimal* animal = nullptr;
};

// Where a format's bytes go, piece by piece.
using ByteSink = std::function<void(std::string_view bytes)>;

// A format writing one stream of creatures: each is added in turn, and the
// stream is finished once, when the last bytes are written. The export
// formats write the creatures one after another as their sheets are drawn;
// the others gather them into one document.
class CreatureStreamWriter {
 public:
  virtual ~CreatureStreamWriter() = default;
  virtual void add(const CreatureDocument& document) = 0;
  virtual void finish() = 0;
};

// An output format: its name for --format, the extension of the files export
// writes in it, its writer of creature streams (seed: the start-up seed the
// creatures were rolled with, recorded where the format has room for it), and
// its writer of habitat encounter tables, absent where it has none.
struct OutputFormat {
  std::string_view name;
  std::string_view fileExtension;
  std::unique_ptr<CreatureStreamWriter> (*openStream)(ByteSink sink, std::optional<int> seed);
  std::string (*writeEncounterTable)(const EncounterTable& table);
};

// Every format: text, doc, json, markdown, html.
std::span<const OutputFormat> outputFormats();
// The format of a name (exact, small letters); nothing for any other.
const OutputFormat* outputFormatNamed(std::string_view name);
// The names, "text, doc, ...", for an error line.
std::string outputFormatNames();

// A whole stream written into one string.
std::string writeCreatures(const OutputFormat& format, std::span<const CreatureDocument> documents,
                           std::optional<int> seed);

}  // namespace bestiary
