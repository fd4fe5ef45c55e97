#include "formats/export_stream.h"

#include <algorithm>
#include <exception>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "console/output_channel.h"
#include "console/text_screen.h"
#include "sheet/attack_table.h"
#include "sheet/export_document.h"

namespace bestiary {

namespace {

// Draws export documents into memory one after another on one unseen screen,
// so that a long stream builds no screen or buffer for each creature.
class ExportDrawing {
 public:
  ExportDrawing() {
    channels_.openMemoryChannel(kFileChannel);
    channels_.setCurrent(kFileChannel);
  }
  // The bytes key P writes for the creature, valid until the next drawing.
  std::string_view draw(const CreatureRecord& creature, SheetValues& values, std::string_view modeLetter) {
    channels_.emptyMemoryChannel(kFileChannel);
    writeExportDocument(channels_, creature, values, modeLetter);
    return channels_.memoryBytes(kFileChannel);
  }

 private:
  // The sheet clears the screen as it begins; this one is never shown.
  TextScreen unseen_;
  OutputChannels channels_{unseen_};
};

// A creature as the stream received it, held by value so that it can be
// drawn after the caller has gone on to the next one.
struct HeldDocument {
  CreatureRecord creature;
  SheetValues values;
  std::string modeLetter;
};

// Appends a drawn export to a stream's bytes in the stream's encoding.
using Encoding = void (*)(std::string_view docBytes, std::string& out);

void asDoc(std::string_view docBytes, std::string& out) { out += docBytes; }
void asText(std::string_view docBytes, std::string& out) { appendUtf8LinesOf(out, docBytes); }

// Long streams are drawn in batches on every core. A sheet depends on the
// one before it only through the attack label it carries over; add() settles
// that in order, so each sheet of a batch can then be drawn on its own. The
// bytes still reach the sink in the order the creatures came.
class ExportStream final : public CreatureStreamWriter {
 public:
  ExportStream(ByteSink sink, Encoding encoding)
      : sink_(std::move(sink)),
        encoding_(encoding),
        threads_(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads)),
        parts_(threads_),
        failures_(threads_) {
    for (unsigned part = 0; part < threads_; ++part) drawings_.push_back(std::make_unique<ExportDrawing>());
  }

  void add(const CreatureDocument& document) override {
    updateAttackLabel(document.creature, document.values.attackLabel);
    batch_.push_back({document.creature, document.values, std::string(document.modeLetter)});
    if (batch_.size() == kBatchSize) flush();
  }

  void finish() override { flush(); }

 private:
  static constexpr std::size_t kBatchSize = 256;
  // Fewer sheets than this are not worth a thread of their own.
  static constexpr std::size_t kSheetsPerThread = 16;
  static constexpr unsigned kMostThreads = 8;

  void flush() {
    if (batch_.empty()) return;
    const std::size_t threads = std::clamp<std::size_t>(batch_.size() / kSheetsPerThread, 1, threads_);
    const std::size_t share = (batch_.size() + threads - 1) / threads;
    {
      std::vector<std::jthread> helpers;
      for (std::size_t part = 1; part < threads; ++part) {
        helpers.emplace_back([this, part, share] { drawPart(part, share); });
      }
      drawPart(0, share);
    }
    batch_.clear();
    // As if drawn one by one: what was drawn before a failure is written first.
    for (std::size_t part = 0; part < threads; ++part) {
      sink_(parts_[part]);
      if (failures_[part]) std::rethrow_exception(failures_[part]);
    }
  }

  // Draws the part-th share of the batch into parts_[part]; a failure stops
  // the part and is kept for flush() to raise.
  void drawPart(std::size_t part, std::size_t share) {
    std::string& bytes = parts_[part];
    bytes.clear();
    failures_[part] = nullptr;
    const std::size_t last = std::min(batch_.size(), (part + 1) * share);
    try {
      for (std::size_t i = part * share; i < last; ++i) {
        HeldDocument& held = batch_[i];
        encoding_(drawings_[part]->draw(held.creature, held.values, held.modeLetter), bytes);
      }
    } catch (...) {
      failures_[part] = std::current_exception();
    }
  }

  ByteSink sink_;
  Encoding encoding_;
  unsigned threads_;
  std::vector<HeldDocument> batch_;
  std::vector<std::unique_ptr<ExportDrawing>> drawings_;  // one for each thread
  std::vector<std::string> parts_;                         // what each thread drew
  std::vector<std::exception_ptr> failures_;
};

}  // namespace

std::unique_ptr<CreatureStreamWriter> openDocStream(ByteSink sink) {
  return std::make_unique<ExportStream>(std::move(sink), asDoc);
}

std::unique_ptr<CreatureStreamWriter> openTextStream(ByteSink sink) {
  return std::make_unique<ExportStream>(std::move(sink), asText);
}

}  // namespace bestiary
