/*
 * Turns one creature into the bytes of an output format. Both writers start from the same export
 * document, captured in a memory channel; the text writer then converts it line by line through a
 * table of UTF-8 forms built on first use. Lookup by name walks one constant table and gathers the
 * names it passes, so a refusal can list them.
 */
#include "cli/output_formats.h"

#include <algorithm>
#include <array>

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

// The UTF-8 form of a code page 437 byte: at most three bytes, as every
// glyph of the code page lies in the basic multilingual plane.
struct Utf8Form {
  std::size_t length = 0;
  std::array<char, 3> bytes{};
};

// Every byte's form, worked out once.
const std::array<Utf8Form, 256>& utf8Forms() {
  static const std::array<Utf8Form, 256> forms = [] {
    std::array<Utf8Form, 256> table;
    for (int code = 0; code < 256; ++code) {
      const std::string utf8 = utf8Of(std::string(1, static_cast<char>(code)));
      table[code].length = utf8.size();
      std::copy(utf8.begin(), utf8.end(), table[code].bytes.begin());
    }
    return table;
  }();
  return forms;
}

void appendUtf8(std::string& text, std::string_view cp437Line) {
  const auto& forms = utf8Forms();
  std::size_t end = text.size();
  // Makes room for three bytes a character, the longest form, so the fixed-size copies below stay
  // inside the string.
  text.resize(end + 3 * cp437Line.size());
  for (const char c : cp437Line) {
    // A plain char may be signed, and a byte above 127 would then give a negative index.
    const Utf8Form& form = forms[static_cast<unsigned char>(c)];
    // Copies three bytes whatever the form's length; end advances by the length alone, so the next
    // copy or the last resize drops the surplus. Forms of 1 and 2 bytes size an empty text to 6,
    // then trim it to 3.
    std::copy(form.bytes.begin(), form.bytes.end(), text.begin() + static_cast<std::ptrdiff_t>(end));
    end += form.length;
  }
  text.resize(end);
}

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
  text.reserve(doc.size() * 3);
  std::size_t start = 0;
  // For "AB", CR LF, "C" the first pass appends "AB" and a line feed and moves start to 4; "C" is
  // left to the call after the loop, which appends nothing when the document ends in CR LF.
  for (std::size_t end; (end = doc.find("\r\n", start)) != std::string::npos; start = end + 2) {
    appendUtf8(text, std::string_view(doc).substr(start, end - start));
    text += '\n';
  }
  appendUtf8(text, std::string_view(doc).substr(start));
  return text;
}

}  // namespace bestiary::cli
