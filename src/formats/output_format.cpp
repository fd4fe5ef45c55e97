#include "formats/output_format.h"

#include <utility>
#include <vector>

#include "console/cp437.h"
#include "console/output_channel.h"
#include "console/text_screen.h"
#include "formats/html_sheet.h"
#include "formats/json_sheet.h"
#include "formats/markdown_sheet.h"
#include "sheet/export_document.h"
#include "sheet/sheet_record.h"

namespace bestiary {

namespace {

// Text and doc: each creature's export follows the one before.
template <std::string (*write)(const CreatureDocument&)>
class ExportStream final : public CreatureStreamWriter {
 public:
  explicit ExportStream(ByteSink sink) : sink_(std::move(sink)) {}
  void add(const CreatureDocument& document) override { sink_(write(document)); }
  void finish() override {}

 private:
  ByteSink sink_;
};

template <std::string (*write)(const CreatureDocument&)>
std::unique_ptr<CreatureStreamWriter> openExportStream(ByteSink sink, std::optional<int>) {
  return std::make_unique<ExportStream<write>>(std::move(sink));
}

// The formats written from sheet models make one document of all the sheets,
// so they gather the models and write at the end.
using SheetsWriter = std::string (*)(const std::vector<SheetModel>& sheets, std::optional<int> seed);

class ModelStream final : public CreatureStreamWriter {
 public:
  ModelStream(ByteSink sink, std::optional<int> seed, SheetsWriter write)
      : sink_(std::move(sink)), seed_(seed), write_(write) {}
  void add(const CreatureDocument& document) override {
    SheetModel sheet = recordSheet(document.creature, document.values, document.modeLetter);
    if (document.animal) sheet.animal = *document.animal;
    sheets_.push_back(std::move(sheet));
  }
  void finish() override { sink_(write_(sheets_, seed_)); }

 private:
  ByteSink sink_;
  std::optional<int> seed_;
  SheetsWriter write_;
  std::vector<SheetModel> sheets_;
};

template <SheetsWriter write>
std::unique_ptr<CreatureStreamWriter> openModelStream(ByteSink sink, std::optional<int> seed) {
  return std::make_unique<ModelStream>(std::move(sink), seed, write);
}

std::string markdownSheets(const std::vector<SheetModel>& sheets, std::optional<int>) {
  return sheetsToMarkdown(sheets);
}

std::string htmlSheets(const std::vector<SheetModel>& sheets, std::optional<int>) { return sheetsToHtml(sheets); }

constexpr OutputFormat kFormats[] = {
    {"text", ".txt", openExportStream<writeTextFormat>, encounterTableText},
    {"doc", ".DOC", openExportStream<writeDocFormat>, nullptr},
    {"json", ".json", openModelStream<sheetsToJson>, encounterTableJson},
    {"markdown", ".md", openModelStream<markdownSheets>, encounterTableMarkdown},
    {"html", ".html", openModelStream<htmlSheets>, encounterTableHtml},
};

}  // namespace

std::span<const OutputFormat> outputFormats() { return kFormats; }

const OutputFormat* outputFormatNamed(std::string_view name) {
  for (const OutputFormat& format : kFormats) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

std::string outputFormatNames() {
  std::string names;
  for (const OutputFormat& format : kFormats) names += std::string(names.empty() ? "" : ", ") + std::string(format.name);
  return names;
}

std::string writeCreatures(const OutputFormat& format, std::span<const CreatureDocument> documents,
                           std::optional<int> seed) {
  std::string bytes;
  const auto stream = format.openStream([&bytes](std::string_view piece) { bytes += piece; }, seed);
  for (const CreatureDocument& document : documents) stream->add(document);
  stream->finish();
  return bytes;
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
  for (std::size_t end; (end = doc.find("\r\n", start)) != std::string::npos; start = end + 2) {
    appendUtf8Of(text, std::string_view(doc).substr(start, end - start));
    text += '\n';
  }
  appendUtf8Of(text, std::string_view(doc).substr(start));
  return text;
}

}  // namespace bestiary
