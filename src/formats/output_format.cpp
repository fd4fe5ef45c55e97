#include "formats/output_format.h"

#include <utility>
#include <vector>

#include "formats/export_stream.h"
#include "formats/html_sheet.h"
#include "formats/json_sheet.h"
#include "formats/markdown_sheet.h"
#include "sheet/sheet_record.h"

namespace bestiary {

namespace {

std::unique_ptr<CreatureStreamWriter> docStream(ByteSink sink, std::optional<int>) {
  return openDocStream(std::move(sink));
}

std::unique_ptr<CreatureStreamWriter> textStream(ByteSink sink, std::optional<int>) {
  return openTextStream(std::move(sink));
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
    {"text", ".txt", textStream, encounterTableText},
    {"doc", ".DOC", docStream, nullptr},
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

}  // namespace bestiary
