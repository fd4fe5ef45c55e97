#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rules/creature_record.h"
#include "sheet/sheet_values.h"

namespace bestiary::cli {

// One creature as a command hands it to a format: the values prepared for its
// sheet (the attack label carries over between animals, as on the screen) and
// the mode letter of its menu choice.
struct CreatureDocument {
  const CreatureRecord& creature;
  SheetValues& values;
  std::string_view modeLetter;
};

using FormatWriter = std::string (*)(const CreatureDocument& document);

// An output format: its name for --format, its writer, and the extension of
// the files export writes in it.
struct OutputFormat {
  std::string_view name;
  FormatWriter write;
  std::string_view fileExtension;
};

// Every format, the default first.
std::span<const OutputFormat> outputFormats();
// The format of a name; UsageError naming the formats for any other.
const OutputFormat& outputFormat(std::string_view name);

// The bytes key P writes: code page 437, CR LF.
std::string writeDocFormat(const CreatureDocument& document);
// The same content as UTF-8 with LF line ends.
std::string writeTextFormat(const CreatureDocument& document);

}  // namespace bestiary::cli
