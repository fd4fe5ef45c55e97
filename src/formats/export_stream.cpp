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
// that in order, so each sheet of a batch can then be drawn on its own. While
// one batch is drawn the next one is filled, and the bytes reach the sink in
// the order the creatures came, on the caller's thread.
class ExportStream final : public CreatureStreamWriter {
 public:
  ExportStream(ByteSink sink, Encoding encoding)
      : sink_(std::move(sink)),
        encoding_(encoding),
        threads_(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads)) {}

  void add(const CreatureDocument& document) override {
    updateAttackLabel(document.creature, document.values.attackLabel);
    filling_->documents.push_back({document.creature, document.values, std::string(document.modeLetter)});
    if (filling_->documents.size() < kBatchSize) return;
    collect(*drawn_);
    startDrawing(*filling_);
    std::swap(filling_, drawn_);
  }

  void finish() override {
    collect(*drawn_);
    startDrawing(*filling_);
    collect(*filling_);
  }

 private:
  static constexpr std::size_t kBatchSize = 256;
  // Fewer sheets than this are not worth a thread of their own.
  static constexpr std::size_t kSheetsPerThread = 16;
  static constexpr unsigned kMostThreads = 8;

  struct Batch {
    std::vector<HeldDocument> documents;
    std::size_t shares = 0;                    // how many parts it is drawn in
    std::vector<std::string> bytes;            // each share's bytes
    std::vector<std::exception_ptr> failures;  // why a share stopped early
    std::vector<std::jthread> threads;         // last, so joined before the rest goes
  };

  // Draws a batch in shares on threads of their own; one too small to share
  // is drawn at once on this thread.
  void startDrawing(Batch& batch) {
    const std::size_t count = batch.documents.size();
    batch.shares = std::clamp<std::size_t>(count / kSheetsPerThread, 1, threads_);
    while (drawings_.size() < batch.shares) drawings_.push_back(std::make_unique<ExportDrawing>());
    batch.bytes.resize(batch.shares);
    batch.failures.assign(batch.shares, nullptr);
    const std::size_t share = (count + batch.shares - 1) / batch.shares;
    if (batch.shares == 1) {
      drawShare(batch, 0, share);
      return;
    }
    for (std::size_t part = 0; part < batch.shares; ++part) {
      batch.threads.emplace_back([this, &batch, part, share] { drawShare(batch, part, share); });
    }
  }

  // Draws the part-th share of a batch; a failure stops the share and is kept
  // for collect() to raise.
  void drawShare(Batch& batch, std::size_t part, std::size_t share) {
    std::string& bytes = batch.bytes[part];
    bytes.clear();
    const std::size_t last = std::min(batch.documents.size(), (part + 1) * share);
    try {
      for (std::size_t i = part * share; i < last; ++i) {
        HeldDocument& held = batch.documents[i];
        encoding_(drawings_[part]->draw(held.creature, held.values, held.modeLetter), bytes);
      }
    } catch (...) {
      batch.failures[part] = std::current_exception();
    }
  }

  // Waits for a batch, hands its bytes on and empties it. As if drawn one by
  // one, what was drawn before a failure is handed on before it is raised.
  void collect(Batch& batch) {
    batch.threads.clear();
    batch.documents.clear();
    const std::size_t shares = std::exchange(batch.shares, 0);
    for (std::size_t part = 0; part < shares; ++part) {
      sink_(batch.bytes[part]);
      if (batch.failures[part]) std::rethrow_exception(batch.failures[part]);
    }
  }

  ByteSink sink_;
  Encoding encoding_;
  unsigned threads_;
  std::vector<std::unique_ptr<ExportDrawing>> drawings_;  // one for each share
  // Declared after what their threads use, so that they are joined first.
  // The threads refer to their batch, so the two only ever swap roles.
  Batch batches_[2];
  Batch* filling_ = &batches_[0];
  Batch* drawn_ = &batches_[1];
};

}  // namespace

std::unique_ptr<CreatureStreamWriter> openDocStream(ByteSink sink) {
  return std::make_unique<ExportStream>(std::move(sink), asDoc);
}

std::unique_ptr<CreatureStreamWriter> openTextStream(ByteSink sink) {
  return std::make_unique<ExportStream>(std::move(sink), asText);
}

}  // namespace bestiary
