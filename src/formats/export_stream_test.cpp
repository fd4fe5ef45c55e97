#include "formats/export_stream.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "catalogue/builtin_catalogue.h"
#include "core/encounter_sheets.h"
#include "sheet/export_document.h"
#include "sheet/sheet_builder.h"
#include "text/cp437.h"
#include "text/fault.h"
#include "text/test_fault.h"

namespace bestiary {
namespace {

std::vector<Sheet> animalSheets(float habitat, int count, int seed) {
  RandomGenerator random;
  random.seedFromNumber(seed);
  EncounterSheets animals(builtinHabitatTable(), habitat);
  std::vector<Sheet> sheets;
  for (int i = 0; i < count; ++i) sheets.push_back(animals.next(random));
  return sheets;
}

struct Written {
  std::string bytes;
  std::vector<std::size_t> pieces;  // the size of each piece handed on
};

Written streamed(std::unique_ptr<SheetStreamWriter> (*open)(ByteSink), const std::vector<Sheet>& sheets) {
  Written written;
  const auto stream = open([&written](std::string_view piece) {
    written.bytes += piece;
    written.pieces.push_back(piece.size());
  });
  for (const Sheet& sheet : sheets) stream->add(sheet);
  stream->finish();
  return written;
}

// A long stream is each sheet's export one after another, handed on in
// pieces while it is written, none much larger than a buffer's worth.
TEST(ExportStream, ALongStreamIsItsExportsOneAfterAnotherInPieces) {
  const std::vector<Sheet> sheets = animalSheets(5, 300, 7);
  std::string expected;
  for (const Sheet& sheet : sheets) appendExportDocument(expected, sheet);

  const Written doc = streamed(openDocStream, sheets);
  EXPECT_TRUE(doc.bytes == expected);
  std::string expectedText;
  appendUtf8LinesOf(expectedText, expected);
  const Written text = streamed(openTextStream, sheets);
  EXPECT_TRUE(text.bytes == expectedText);

  for (const Written& written : {doc, text}) {
    EXPECT_GT(written.pieces.size(), 10u);
    for (const std::size_t piece : written.pieces) EXPECT_LT(piece, 80000u);
  }
}

// A sheet that cannot be made (a speed no field can show) raises its fault
// only after the sheets before it are written.
TEST(ExportStream, AFaultySheetComesAfterEverySheetBeforeIt) {
  const std::vector<Sheet> sheets = animalSheets(5, 20, 7);
  std::string bytes;
  const auto stream = openDocStream([&bytes](std::string_view piece) { bytes += piece; });
  RandomGenerator random;
  random.seedFromNumber(7);
  EncounterSheets animals(builtinHabitatTable(), 5);
  int made = 0;
  const auto nextSheet = [&] {
    if (made++ == 20) {
      CreatureRecord runaway = animals.animal();
      runaway.move = std::numeric_limits<float>::infinity();
      return buildSheet(runaway, "A");
    }
    return animals.next(random);
  };
  EXPECT_EQ(testing::faultRaisedBy([&] { streamSheets(*stream, 40, nextSheet); }), fault::kOverflow);
  EXPECT_TRUE(bytes == streamed(openDocStream, sheets).bytes);
}

}  // namespace
}  // namespace bestiary
