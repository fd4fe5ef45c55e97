#include "cli/output_formats.h"

#include "cli/usage_error.h"
#include "console/cp437.h"
#include "console/output_channel.h"
#include "console/text_screen.h"
#include "sheet/export_document.h"

namespace bestiary::cli {

namespace {

constexpr OutputFormat kFormats[] = {
    {"text", writeTextFormat, ".txt"},
    {"doc", writeDocFormat, ".DOC"},
};

}  // namespace

std::span<const OutputFormat> outputFormats() { return kFormats; }

const OutputFormat& outputFormat(std::string_view name) {
  std::string names;
  for (const OutputFormat& format : kFormats) {
    if (format.name == name) return format;
    names += std::string(names.empty() ? "" : ", ") + std::string(format.name);
  }
  throw UsageError("unknown format \"" + std::string(name) + "\"; formats: " + names);
}

std::string writeDocFormat(const CreatureDocument& document) {
  // The sheet clears the screen as it begins; this one is never shown.
  TextScreen unseen;
  OutputChannels channels(unseen);
  channels.openMemoryChannel(kFileChannel);
  channels.setCurrent(kFileChannel);
  writeExportDocument(channels, document.creature, document.values, document.modeLetter);
  return channels.takeMemoryBytes(kFileChannel);
}

std::string writeTextFormat(const CreatureDocument& document) {
  const std::string doc = writeDocFormat(document);
  std::string text;
  text.reserve(doc.size() + doc.size() / 2);
  std::size_t start = 0;
  for (std::size_t end; (end = doc.find("\r\n", start)) != std::string::npos; start = end + 2) {
    text += utf8Of(std::string_view(doc).substr(start, end - start));
    text += '\n';
  }
  text += utf8Of(std::string_view(doc).substr(start));
  return text;
}

}  // namespace bestiary::cli
