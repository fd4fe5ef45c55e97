#include "sheet/export_document.h"

#include <gtest/gtest.h>

#include <string>

#include "console/output_channel.h"
#include "console/text_screen.h"

namespace bestiary {
namespace {

// The closing record of a wolf shown with strength 8, dexterity 9, hit
// points 10 and intelligence 3, as the export file gets it.
std::string wolfTail(float armourPoints, float move) {
  TextScreen unseen;
  OutputChannels out(unseen);
  out.openMemoryChannel(kFileChannel);
  out.setCurrent(kFileChannel);
  SheetValues values;
  values.profileCode = "89A300";
  values.armourPoints = armourPoints;
  const CreatureRecord wolf{.name = "Wolf", .move = move, .armour = 1.0f / 1.5f, .meleeLevel = 4};
  writeExportTail(out, "Wolf", values, "A", wolf);
  return out.takeMemoryBytes(kFileChannel);
}

TEST(ExportTail, WolfRecordEndsArmourAndSpeedWithABlank) {
  EXPECT_EQ(wolfTail(1, 7), "\r\nCT,1\r\nWolf\r\n89A300\r\nA\r\nMelee-4\r\nArmor, 1 \r\nSpeed, 7 \r\nEND,0\r\n");
}

TEST(ExportTail, FractionalMoveKeepsSevenSignificantDigits) {
  EXPECT_EQ(wolfTail(0, 19.0f / 6.0f),
            "\r\nCT,1\r\nWolf\r\n89A300\r\nA\r\nMelee-4\r\nArmor, 0 \r\nSpeed, 3.166667 \r\nEND,0\r\n");
}

}  // namespace
}  // namespace bestiary
