#include "formats/export_stream.h"

#include <string>
#include <utility>

#include "sheet/export_document.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

// Appends a sheet's export to a stream's bytes in the stream's encoding.
using Encoding = void (*)(const Sheet& sheet, std::string& scratch, std::string& out);

void asDoc(const Sheet& sheet, std::string&, std::string& out) { appendExportDocument(out, sheet); }

void asText(const Sheet& sheet, std::string&, std::string& out) { appendExportText(out, sheet); }

// Sheets are rendered into one buffer handed on in large pieces, so a long
// stream makes few writes and keeps no more than a piece in memory.
class ExportStream final : public SheetStreamWriter {
 public:
  ExportStream(ByteSink sink, Encoding encoding) : sink_(std::move(sink)), encoding_(encoding) {}

  void add(const Sheet& sheet) override {
    encoding_(sheet, scratch_, bytes_);
    if (bytes_.size() >= kPieceSize) flush();
  }

  void finish() override { flush(); }

 private:
  static constexpr std::size_t kPieceSize = 1 << 16;

  void flush() {
    if (bytes_.empty()) return;
    sink_(bytes_);
    bytes_.clear();
  }

  ByteSink sink_;
  Encoding encoding_;
  std::string scratch_;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<SheetStreamWriter> openDocStream(ByteSink sink) {
  return std::make_unique<ExportStream>(std::move(sink), asDoc);
}

std::unique_ptr<SheetStreamWriter> openTextStream(ByteSink sink) {
  return std::make_unique<ExportStream>(std::move(sink), asText);
}

}  // namespace bestiary
