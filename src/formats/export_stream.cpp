#include "formats/export_stream.h"

#include <algorithm>
#include <atomic>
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
  // The sheets a thread takes at a time: enough to keep the bytes in few large
  // pieces, few enough that the threads finish a batch close together.
  static constexpr std::size_t kSheetsPerRun = 16;
  static constexpr unsigned kMostThreads = 8;

  struct Batch {
    std::vector<HeldDocument> documents;
    std::size_t runs = 0;                      // runs of kSheetsPerRun sheets, the last maybe shorter
    std::atomic<std::size_t> nextRun = 0;      // the first run no thread has taken yet
    std::vector<std::string> bytes;            // each run's bytes
    std::vector<std::exception_ptr> failures;  // why a run stopped early
    std::vector<std::jthread> threads;         // last, so joined before the rest goes
  };

  // Draws a batch on threads of their own, each taking the next run of sheets
  // when it is free; a batch of one run is drawn at once on this thread.
  void startDrawing(Batch& batch) {
    batch.runs = (batch.documents.size() + kSheetsPerRun - 1) / kSheetsPerRun;
    batch.nextRun = 0;
    batch.bytes.resize(std::max(batch.bytes.size(), batch.runs));
    batch.failures.assign(batch.runs, nullptr);
    const std::size_t threads = std::clamp<std::size_t>(batch.runs, 1, threads_);
    while (drawings_.size() < threads) drawings_.push_back(std::make_unique<ExportDrawing>());
    if (threads == 1) {
      drawRuns(batch, *drawings_[0]);
      return;
    }
    for (std::size_t thread = 0; thread < threads; ++thread) {
      batch.threads.emplace_back([this, &batch, &drawing = *drawings_[thread]] { drawRuns(batch, drawing); });
    }
  }

  // Draws runs of the batch until none is left; a failure stops its run and
  // is kept for collect() to raise.
  void drawRuns(Batch& batch, ExportDrawing& drawing) {
    for (std::size_t run; (run = batch.nextRun++) < batch.runs;) {
      std::string& bytes = batch.bytes[run];
      bytes.clear();
      const std::size_t last = std::min(batch.documents.size(), (run + 1) * kSheetsPerRun);
      try {
        for (std::size_t i = run * kSheetsPerRun; i < last; ++i) {
          HeldDocument& held = batch.documents[i];
          encoding_(drawing.draw(held.creature, held.values, held.modeLetter), bytes);
        }
      } catch (...) {
        batch.failures[run] = std::current_exception();
      }
    }
  }

  // Waits for a batch, hands its bytes on and empties it. As if drawn one by
  // one, what was drawn before a failure is handed on before it is raised.
  void collect(Batch& batch) {
    if (!batch.threads.empty()) {
      // Rather than wait, this thread draws what is left alongside them.
      while (drawings_.size() <= batch.threads.size()) drawings_.push_back(std::make_unique<ExportDrawing>());
      drawRuns(batch, *drawings_[batch.threads.size()]);
    }
    batch.threads.clear();
    batch.documents.clear();
    const std::size_t runs = std::exchange(batch.runs, 0);
    for (std::size_t run = 0; run < runs; ++run) {
      sink_(batch.bytes[run]);
      if (batch.failures[run]) std::rethrow_exception(batch.failures[run]);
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
