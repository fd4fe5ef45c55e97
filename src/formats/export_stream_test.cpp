#include "formats/export_stream.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "console/cp437.h"
#include "console/fault.h"
#include "console/output_channel.h"
#include "console/test_fault.h"
#include "console/text_screen.h"
#include "formats/encounter_sheets.h"
#include "sheet/export_document.h"

namespace bestiary {
namespace {

// The animals of a habitat as the encounter loop generates them, except that
// every third names no attack of its own, so that its sheet shows the attack
// label of the sheet before.
class Animals {
 public:
  Animals(float habitat, int seed) : animals_(habitat) { random_.seedFromNumber(seed); }
  const CreatureRecord& next() {
    animal_ = animals_.next(random_);
    if (++count_ % 3 == 0) {
      animal_.damageType = "bite";
      animal_.attackName = "1";
    }
    return animal_;
  }

 private:
  RandomGenerator random_;
  EncounterAnimals animals_;
  CreatureRecord animal_;
  int count_ = 0;
};

// Each animal drawn on a screen and channel of its own with the values carried
// over from the one before: the export stream must give exactly these bytes.
std::string drawnOneByOne(float habitat, int count, int seed) {
  Animals animals(habitat, seed);
  SheetValues values;
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    const CreatureRecord& animal = animals.next();
    prepareSheetValues(animal, values);
    TextScreen screen;
    OutputChannels channels(screen);
    channels.openMemoryChannel(kFileChannel);
    channels.setCurrent(kFileChannel);
    writeExportDocument(channels, animal, values, "A");
    bytes += channels.takeMemoryBytes(kFileChannel);
  }
  return bytes;
}

std::string streamed(std::unique_ptr<CreatureStreamWriter> (*open)(ByteSink), float habitat, int count, int seed) {
  std::string bytes;
  Animals animals(habitat, seed);
  SheetValues values;
  const auto stream = open([&bytes](std::string_view piece) { bytes += piece; });
  for (int i = 0; i < count; ++i) {
    const CreatureRecord& animal = animals.next();
    prepareSheetValues(animal, values);
    stream->add({animal, values, "A"});
  }
  stream->finish();
  return bytes;
}

// Long enough for several batches drawn on several threads, and a last,
// short batch.
TEST(ExportStream, ALongStreamEqualsItsSheetsDrawnOneByOne) {
  for (const float habitat : {2.0f, 5.0f, 13.0f}) {
    const std::string expected = drawnOneByOne(habitat, 700, 7);
    EXPECT_TRUE(streamed(openDocStream, habitat, 700, 7) == expected) << "habitat " << habitat;
    std::string expectedText;
    appendUtf8LinesOf(expectedText, expected);
    EXPECT_TRUE(streamed(openTextStream, habitat, 700, 7) == expectedText) << "habitat " << habitat;
  }
}

// A sheet that cannot be drawn (a speed no field can show) raises its fault
// only after the sheets before it are written, as if drawn one by one; the
// stream is drawn on two threads, the fault in the second run of sheets.
TEST(ExportStream, AFaultySheetComesAfterEverySheetBeforeIt) {
  std::string bytes;
  const auto stream = openDocStream([&bytes](std::string_view piece) { bytes += piece; });
  Animals animals(5, 7);
  SheetValues values;
  for (int i = 0; i < 40; ++i) {
    CreatureRecord animal = animals.next();
    if (i == 20) animal.move = std::numeric_limits<float>::infinity();
    prepareSheetValues(animal, values);
    stream->add({animal, values, "A"});
  }
  EXPECT_EQ(testing::faultRaisedBy([&] { stream->finish(); }), fault::kOverflow);
  EXPECT_TRUE(bytes == drawnOneByOne(5, 20, 7));
}

}  // namespace
}  // namespace bestiary
