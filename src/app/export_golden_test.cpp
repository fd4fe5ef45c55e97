/*
 * Plays a key script through a whole session and compares the export file it leaves with a
 * complete expected text. Six creatures are rows of a table, and one parameterised test takes each
 * of them through the session, splits the file into lines and compares line by line. Two further
 * tests look closer: one compares the raw bytes of a file with a copy on disk, the other pins down
 * where the description box stands. Each run uses its own TestSession, so the order of the tests
 * does not matter to the expected texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/export_file.h"
#include "app/session.h"
#include "app/test_session.h"
#include "console/console.h"
#include "console/test_scripted_port.h"
#include "sources/random.h"
#include "sources/test_fixed_clock.h"
#include "text/cp437.h"

// Whole export files after a fixed start at noon (dice state 0x58E500),
// worked out apart from the program from the catalogue rows and the sheet rules.

namespace bestiary {
namespace {

using testing::exportLines;
using testing::TestSession;

// One export to play and the file it must leave. A further creature needs only a further row in
// kCases, as the test body knows nothing of single creatures. The pointers refer to string
// literals, which live as long as the program; a pointer into a temporary string would be invalid
// by the time the tests run.
struct ExportCase {
  // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
  // digits and underscores. That is why it cannot simply be the creature's name: "Heavy Warhorse "
  // has blanks.
  const char* name;
  // Each number is ended by Enter, while P acts as a single key. "3\r45\rP" chooses menu entry 3,
  // then animal 45, the Wolf, and exports its sheet.
  const char* keys;
  // Must be exact, blanks included: the name "Heavy Warhorse " ends with a blank, so its file is
  // "Heavy Warhorse .DOC".
  const char* fileName;
  // The lines without their line ends, with the box signs in UTF-8 as in this source. The file
  // itself holds them in code page 437, where the corner ┘ is the single byte D9. Blanks at the
  // end of a line count: "Armor, 3 " without its last blank would fail. An empty string stands for
  // an empty line.
  std::vector<std::string> lines;
};

// GoogleTest finds this function through the namespace of ExportCase, so the two must stay in the
// same one. It keeps failure messages down to the row's name; without it the framework would print
// the bytes of the struct.
void PrintTo(const ExportCase& exportCase, std::ostream* out) { *out << exportCase.name; }

// Holds no set-up of its own. It only ties the parameter type to TEST_P, which needs a fixture
// class to supply GetParam.
class ExportGolden : public ::testing::TestWithParam<ExportCase> {};

// The checks go from coarse to fine: there is a file, it ends properly, it has the right number of
// lines, and then each line is right. The fatal checks stand where a later step would read past
// the end of something; the line comparison is not fatal, so one run shows every line that
// differs.
TEST_P(ExportGolden, WholeFileMatches) {
  const ExportCase& expected = GetParam();
  TestSession session;
  session.run(expected.keys);
  const std::string bytes = session.file(expected.fileName);
  ASSERT_FALSE(bytes.empty()) << expected.fileName;
  // The size is unsigned: for a text of one byte, size() - 2 would wrap round to a huge position
  // and substr would throw instead of reporting a plain failure.
  ASSERT_GE(bytes.size(), 2u);
  // The expected lists hold no line ends, so they cannot say whether the last line, END,0, is
  // itself ended. This is checked on the raw bytes before they are split.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  // The split keeps empty lines, which the Wolf row needs before its record, and adds no empty
  // entry for the final line end, as each list stops at END,0.
  const std::vector<std::string> actual = exportLines(bytes);
  // Fatal because the loop uses one index for both lists. The Tarasque has 53 lines: title 1,
  // attributes 5, hit locations 7, wound marks 9, skills 3, damage effects 15, attack table 5 and
  // record 8. A creature without armour has two fewer, 51 for Blue. A description adds its box and
  // one empty line: 53 + 5 + 1 = 59 for the Wolf, 51 + 10 + 1 = 62 for the Cheetah.
  ASSERT_EQ(actual.size(), expected.lines.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // The number counts from 1, as editors do. If one line is missing and another is added further
    // down, all lines between them are reported, so the first message is the one to read.
    EXPECT_EQ(actual[i], expected.lines[i]) << "line " << i + 1;
  }
  // The list must hold this one name only, so a leftover from the writing or a second file under
  // another name fails here even when the contents are right.
  EXPECT_EQ(session.files(), std::vector<std::string>{expected.fileName});
}

// The numbers within a row depend on one another. For the Tarasque, endurance 31 gives the MINOR
// marks, and of strength 27 and dexterity 9 the larger gives WOUNDED and the smaller SERIOUS.
// Their sum, 31 + 27 + 9 = 67, ends the damage table, whose limits are half of endurance rounded
// up, endurance and twice endurance: 16, 31 and 62. In the Wolf row dexterity 9 is the larger, so
// strength 7 stands under SERIOUS. The hit location points need not equal that sum: the Wolf's
// torso has 26, its damage table ends at 25.
const ExportCase kCases[] = {
    {"TarasqueNoRollNoDescription", "5\r10\rP", "Tarasque.DOC",
     {
         "                               Tarasque - P9R300",
         "┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐",
         "│ STRENGTH   : 27│ 7│ DEXTERITY  :  9│ 1│ ENDURANCE  : 31│ 8│ INTELLIGENCE 3│-1│",
         "├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤",
         "│ ARMOR      :  3   │ Move       :  5   │ Weight:  900.00 kg│ Range:  C,1,2 3+ │",
         "└───────────────────┴───────────────────┴───────────────────┴──────────────────┘",
         "┌─────────┬────┬─────────────────┬──────┬─────────┬────┬────────────────┬──────┐",
         "│   3,4   │- 3 │ Skull           │  67  │    12   │- 1 │ Groin          │  67  │",
         "│    5    │- 2 │ Face            │  67  │  13,14  │+ 0 │ Hindlegs       │  31  │",
         "│    6    │- 2 │ Neck            │  67  │  15,16  │- 1 │ Foot           │   9  │",
         "│   7,8   │+ 0 │ Forelegs        │  31  │  17,18  │- 1 │ Tail           │  27  │",
         "│   9,11  │+ 1 │ Torso           │  67  │         │- 1 │ Vitals         │  67  │",
         "└─────────┴────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┘",
         "┌─────────┬────────────────────────────────────────────────────────────────────┐",
         "│ARMOR   3│                          o      o      o                           │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│MINOR  31│   o o o o o o o o o o o o o o o o o o o o o o o o o o o o o o o    │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│WOUNDED27│       o o o o o o o o o o o o o o o o o o o o o o o o o o o        │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│SERIOUS 9│             o    o    o    o    o    o    o    o    o              │",
         "└─────────┴────────────────────────────────────────────────────────────────────┘",
         "┌──────────────────────────────────────────────────────────────────────────────┐",
         "│                 Acrobatics-4, Stealth-4, Tracking-4, Melee-4                 │",
         "└──────────────────────────────────────────────────────────────────────────────┘",
         "┌──────────┬────────────────┬────────────────┬────────────────┬────────────────┐",
         "│  DAMAGE  │    1 = HEAD    │    2 = ARMS    │   3-5 = TORSO  │   6 = LEGS     │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-1       │      DM-1      │   DM-1 on all  │   DM-1 on all  │",
         "│>16 MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │",
         "│          │                │ involving arms │   Speed  4m    │   Speed  3m    │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-2       │      DM-2      │   DM-2 on all  │  Leg disabled  │",
         "│>31 SEVERE│ on all checks  │ on all actions │  phys. checks  │                │",
         "│          │                │ involving arms │ crawling only  │   No Movement  │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │                │  Arm crippled  │    Crippled!   │  Leg crippled  │",
         "│>62 to 67 │  UNCONSCIOUS   │                │                │                │",
         "│          │                │   No Action    │ Incapacitated! │   No Movement  │",
         "└──────────┴────────────────┴────────────────┴────────────────┴────────────────┘",
         "┌──────────────┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┐",
         "│     3D6      │ 3 │ 4 │ 5 │ 6 │ 7 │ 8 │ 9 │10 │11 │12 │13 │14 │15 │16 │17 │18 │",
         "├──────────────┼═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══┤",
         "│    Teeth     │ 4 │ 6 │ 8 │ 9 │11 │12 │14 │16 │17 │19 │20 │22 │24 │25 │27 │29 │",
         "└──────────────┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘",
         "CT,1",
         "Tarasque",
         "P9R300",
         "A",
         "Melee-4",
         "Armor, 3 ",
         "Speed, 5 ",
         "END,0",
     }},
    {"BatNoDescription", "3\r5\rP", "Bat.DOC",
     {
         "                                  Bat - 383300",
         "┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐",
         "│ STRENGTH   :  3│-1│ DEXTERITY  :  8│ 0│ ENDURANCE  :  3│-1│ INTELLIGENCE 3│-1│",
         "├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤",
         "│ ARMOR      :  1   │ Move       :  9   │ Weight:   451.00 g│ Range:      C 5+ │",
         "└───────────────────┴───────────────────┴───────────────────┴──────────────────┘",
         "┌─────────┬────┬─────────────────┬──────┬─────────┬────┬────────────────┬──────┐",
         "│   3,4   │- 5 │ Skull           │  14  │    12   │- 2 │ Left Arm       │   3  │",
         "│    5    │- 4 │ Face            │  14  │  13,14  │- 2 │ Left Leg       │   3  │",
         "│   6,7   │- 2 │ Right Leg       │   3  │    15   │- 3 │ Hand           │   8  │",
         "│    8    │- 3 │ Right Arm       │   8  │    16   │- 3 │ Foot           │   8  │",
         "│   9-11  │- 1 │ Torso 11 = Groin│  14  │  17,18  │- 4 │ Neck           │  14  │",
         "└─────────┴────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┘",
         "┌─────────┬────────────────────────────────────────────────────────────────────┐",
         "│ARMOR   1│                                 o                                  │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│MINOR   3│                          o      o      o                           │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│WOUNDED 8│            o     o     o     o     o     o     o     o             │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│SERIOUS 3│                          o      o      o                           │",
         "└─────────┴────────────────────────────────────────────────────────────────────┘",
         "┌──────────────────────────────────────────────────────────────────────────────┐",
         "│                 Acrobatics-4, Stealth-4, Tracking-4, Melee-3                 │",
         "└──────────────────────────────────────────────────────────────────────────────┘",
         "┌──────────┬────────────────┬────────────────┬────────────────┬────────────────┐",
         "│  DAMAGE  │    1 = HEAD    │    2 = ARMS    │   3-5 = TORSO  │   6 = LEGS     │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-1       │      DM-1      │   DM-1 on all  │   DM-1 on all  │",
         "│> 2 MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │",
         "│          │                │ involving arms │   Speed  8m    │   Speed  6m    │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-2       │      DM-2      │   DM-2 on all  │  Leg disabled  │",
         "│> 3 SEVERE│ on all checks  │ on all actions │  phys. checks  │                │",
         "│          │                │ involving arms │ crawling only  │   No Movement  │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │                │  Arm crippled  │    Crippled!   │  Leg crippled  │",
         "│> 6 to 14 │  UNCONSCIOUS   │                │                │                │",
         "│          │                │   No Action    │ Incapacitated! │   No Movement  │",
         "└──────────┴────────────────┴────────────────┴────────────────┴────────────────┘",
         "┌────────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐",
         "│    1D6     │     1    │     2    │     3    │     4    │     5    │     6    │",
         "├────────────┼══════════╪══════════╪══════════╪══════════╪══════════╪══════════┤",
         "│   Claws    │     0    │     0    │     0    │     0    │     0    │     1    │",
         "└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘",
         "CT,1",
         "Bat",
         "383300",
         "A",
         "Melee-3",
         "Armor, 1 ",
         "Speed, 9 ",
         "END,0",
     }},
    {"HeavyWarhorseNoArmourTrailingBlank", "3\r27\rP", "Heavy Warhorse .DOC",
     {
         "                            Heavy Warhorse  - L8G300",
         "┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐",
         "│ STRENGTH   : 20│ 4│ DEXTERITY  :  8│ 0│ ENDURANCE  : 16│ 3│ INTELLIGENCE 3│-1│",
         "├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤",
         "│      No Armor     │ Move       : 11   │ Weight:  820.00 kg│ Range:    C,1 6+ │",
         "└───────────────────┴───────────────────┴───────────────────┴──────────────────┘",
         "┌─────────┬────┬─────────────────┬──────┬─────────┬────┬────────────────┬──────┐",
         "│   3,4   │- 4 │ Skull           │  45  │    12   │- 1 │ Groin          │  45  │",
         "│    5    │- 3 │ Face            │  45  │  13,14  │- 1 │ Hindlegs       │  20  │",
         "│    6    │- 3 │ Neck            │  45  │  15,16  │- 2 │ Foot           │   8  │",
         "│   7,8   │- 1 │ Forelegs        │  20  │  17,18  │- 2 │ Tail           │  16  │",
         "│   9,11  │+ 1 │ Torso           │  45  │         │- 1 │ Vitals         │  45  │",
         "└─────────┴────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┘",
         "┌─────────┬────────────────────────────────────────────────────────────────────┐",
         "│MINOR  16│   o   o   o   o   o   o   o   o   o   o   o   o   o   o   o   o    │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│WOUNDED20│     o  o  o  o  o  o  o  o  o  o  o  o  o  o  o  o  o  o  o  o     │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│SERIOUS 8│            o     o     o     o     o     o     o     o             │",
         "└─────────┴────────────────────────────────────────────────────────────────────┘",
         "┌──────────────────────────────────────────────────────────────────────────────┐",
         "│                 Acrobatics-4, Stealth-4, Tracking-4, Melee-2                 │",
         "└──────────────────────────────────────────────────────────────────────────────┘",
         "┌──────────┬────────────────┬────────────────┬────────────────┬────────────────┐",
         "│  DAMAGE  │    1 = HEAD    │    2 = ARMS    │   3-5 = TORSO  │   6 = LEGS     │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-1       │      DM-1      │   DM-1 on all  │   DM-1 on all  │",
         "│> 8 MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │",
         "│          │                │ involving arms │   Speed  9m    │   Speed  7m    │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-2       │      DM-2      │   DM-2 on all  │  Leg disabled  │",
         "│>16 SEVERE│ on all checks  │ on all actions │  phys. checks  │                │",
         "│          │                │ involving arms │ crawling only  │   No Movement  │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │                │  Arm crippled  │    Crippled!   │  Leg crippled  │",
         "│>32 to 44 │  UNCONSCIOUS   │                │                │                │",
         "│          │                │   No Action    │ Incapacitated! │   No Movement  │",
         "└──────────┴────────────────┴────────────────┴────────────────┴────────────────┘",
         "┌────────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐",
         "│    1D6     │     1    │     2    │     3    │     4    │     5    │     6    │",
         "├────────────┼══════════╪══════════╪══════════╪══════════╪══════════╪══════════┤",
         "│  Trample   │     1    │     2    │     3    │     4    │     5    │     6    │",
         "└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘",
         "CT,1",
         "Heavy Warhorse ",
         "L8G300",
         "A",
         "Melee-2",
         "Armor, 0 ",
         "Speed, 11 ",
         "END,0",
     }},
    {"BlueFirstSetModeM", "1\r1\rP", "Blue.DOC",
     {
         "                                 Blue - 668700",
         "┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐",
         "│ STRENGTH   :  6│ 0│ DEXTERITY  :  6│ 0│ ENDURANCE  :  8│ 0│ INTELLIGENCE 7│ 0│",
         "├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤",
         "│      No Armor     │ Move       :  3   │ Weight:   50.00 kg│ Range:      C 8+ │",
         "└───────────────────┴───────────────────┴───────────────────┴──────────────────┘",
         "┌─────────┬────┬─────────────────┬──────┬─────────┬────┬────────────────┬──────┐",
         "│   3,4   │- 5 │ Skull           │  20  │    12   │- 1 │ Left Arm       │   6  │",
         "│    5    │- 3 │ Face            │  20  │  13,14  │- 1 │ Left Leg       │   8  │",
         "│   6,7   │- 1 │ Right Leg       │   8  │    15   │- 3 │ Hand           │   6  │",
         "│    8    │- 3 │ Right Arm       │   6  │    16   │- 3 │ Foot           │   6  │",
         "│   9-11  │+ 0 │ Torso 11 = Groin│  20  │  17,18  │- 3 │ Neck           │  20  │",
         "└─────────┴────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┘",
         "┌─────────┬────────────────────────────────────────────────────────────────────┐",
         "│MINOR   8│            o     o     o     o     o     o     o     o             │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│WOUNDED 6│                  o     o     o     o     o     o                   │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│SERIOUS 6│                  o     o     o     o     o     o                   │",
         "└─────────┴────────────────────────────────────────────────────────────────────┘",
         "┌──────────────────────────────────────────────────────────────────────────────┐",
         "│                 Acrobatics-2, Stealth-2, Tracking-2, Melee-0                 │",
         "└──────────────────────────────────────────────────────────────────────────────┘",
         "┌──────────┬────────────────┬────────────────┬────────────────┬────────────────┐",
         "│  DAMAGE  │    1 = HEAD    │    2 = ARMS    │   3-5 = TORSO  │   6 = LEGS     │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-1       │      DM-1      │   DM-1 on all  │   DM-1 on all  │",
         "│> 4 MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │",
         "│          │                │ involving arms │   Speed  3m    │   Speed  2m    │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-2       │      DM-2      │   DM-2 on all  │  Leg disabled  │",
         "│> 8 SEVERE│ on all checks  │ on all actions │  phys. checks  │                │",
         "│          │                │ involving arms │ crawling only  │   No Movement  │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │                │  Arm crippled  │    Crippled!   │  Leg crippled  │",
         "│>16 to 20 │  UNCONSCIOUS   │                │                │                │",
         "│          │                │   No Action    │ Incapacitated! │   No Movement  │",
         "└──────────┴────────────────┴────────────────┴────────────────┴────────────────┘",
         "┌────────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐",
         "│    1D6     │     1    │     2    │     3    │     4    │     5    │     6    │",
         "├────────────┼══════════╪══════════╪══════════╪══════════╪══════════╪══════════┤",
         "│   Melee    │     0    │     0    │     0    │     0    │     0    │     1    │",
         "└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘",
         "CT,1",
         "Blue",
         "668700",
         "M",
         "Melee-0",
         "Armor, 0 ",
         "Speed, 3.166667 ",
         "END,0",
     }},
    {"WolfWithDescription", "3\r45\rP", "Wolf.DOC",
     {
         "                                 Wolf - 799300",
         "┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐",
         "│ STRENGTH   :  7│ 0│ DEXTERITY  :  9│ 1│ ENDURANCE  :  9│ 1│ INTELLIGENCE 3│-1│",
         "├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤",
         "│ ARMOR      :  1   │ Move       :  7   │ Weight:   40.00 kg│ Range:      C 3+ │",
         "└───────────────────┴───────────────────┴───────────────────┴──────────────────┘",
         "┌─────────┬────┬─────────────────┬──────┬─────────┬────┬────────────────┬──────┐",
         "│   3,4   │- 5 │ Skull           │  26  │    12   │- 2 │ Groin          │  26  │",
         "│    5    │- 3 │ Face            │  26  │  13,14  │- 1 │ Hindlegs       │   9  │",
         "│    6    │- 3 │ Neck            │  26  │  15,16  │- 3 │ Foot           │   9  │",
         "│   7,8   │- 1 │ Forelegs        │   9  │  17,18  │- 3 │ Tail           │   7  │",
         "│   9,11  │+ 0 │ Torso           │  26  │         │- 2 │ Vitals         │  26  │",
         "└─────────┴────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┘",
         "┌─────────┬────────────────────────────────────────────────────────────────────┐",
         "│ARMOR   1│                                 o                                  │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│MINOR   9│             o    o    o    o    o    o    o    o    o              │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│WOUNDED 9│             o    o    o    o    o    o    o    o    o              │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│SERIOUS 7│               o     o     o     o     o     o     o                │",
         "└─────────┴────────────────────────────────────────────────────────────────────┘",
         "┌──────────────────────────────────────────────────────────────────────────────┐",
         "│                 Acrobatics-4, Stealth-4, Tracking-4, Melee-4                 │",
         "└──────────────────────────────────────────────────────────────────────────────┘",
         "┌──────────┬────────────────┬────────────────┬────────────────┬────────────────┐",
         "│  DAMAGE  │    1 = HEAD    │    2 = ARMS    │   3-5 = TORSO  │   6 = LEGS     │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-1       │      DM-1      │   DM-1 on all  │   DM-1 on all  │",
         "│> 5 MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │",
         "│          │                │ involving arms │   Speed  6m    │   Speed  5m    │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-2       │      DM-2      │   DM-2 on all  │  Leg disabled  │",
         "│> 9 SEVERE│ on all checks  │ on all actions │  phys. checks  │                │",
         "│          │                │ involving arms │ crawling only  │   No Movement  │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │                │  Arm crippled  │    Crippled!   │  Leg crippled  │",
         "│>18 to 25 │  UNCONSCIOUS   │                │                │                │",
         "│          │                │   No Action    │ Incapacitated! │   No Movement  │",
         "└──────────┴────────────────┴────────────────┴────────────────┴────────────────┘",
         "┌────────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐",
         "│    1D6     │     1    │     2    │     3    │     4    │     5    │     6    │",
         "├────────────┼══════════╪══════════╪══════════╪══════════╪══════════╪══════════┤",
         "│   Teeth    │     0    │     1    │     1    │     2    │     2    │     3    │",
         "└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘",
         "┌──────────────────────────────────────────────────────────────────────────────┐",
         "│ The  grey wolf is the largest wild member of the dog family, living in packs │",
         "│ over  the  northern  hemisphere. A pack is usually a family group that works │",
         "│ together to hunt large prey such as deer and moose.                          │",
         "└──────────────────────────────────────────────────────────────────────────────┘",
         "",
         "CT,1",
         "Wolf",
         "799300",
         "A",
         "Melee-4",
         "Armor, 1 ",
         "Speed, 7 ",
         "END,0",
     }},
    {"CheetahNoArmourWithDescription", "3\r16\rP", "Cheetah.DOC",
     {
         "                                Cheetah - D9B300",
         "┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐",
         "│ STRENGTH   : 13│ 2│ DEXTERITY  :  9│ 1│ ENDURANCE  : 11│ 1│ INTELLIGENCE 3│-1│",
         "├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤",
         "│      No Armor     │ Move       : 24   │ Weight:   65.00 kg│ Range:      C 3+ │",
         "└───────────────────┴───────────────────┴───────────────────┴──────────────────┘",
         "┌─────────┬────┬─────────────────┬──────┬─────────┬────┬────────────────┬──────┐",
         "│   3,4   │- 5 │ Skull           │  34  │    12   │- 2 │ Groin          │  34  │",
         "│    5    │- 3 │ Face            │  34  │  13,14  │- 1 │ Hindlegs       │  13  │",
         "│    6    │- 3 │ Neck            │  34  │  15,16  │- 3 │ Foot           │   9  │",
         "│   7,8   │- 1 │ Forelegs        │  13  │  17,18  │- 3 │ Tail           │  11  │",
         "│   9,11  │+ 0 │ Torso           │  34  │         │- 2 │ Vitals         │  34  │",
         "└─────────┴────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┘",
         "┌─────────┬────────────────────────────────────────────────────────────────────┐",
         "│MINOR  11│        o    o    o    o    o    o    o    o    o    o    o         │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│WOUNDED13│         o   o   o   o   o   o   o   o   o   o   o   o   o          │",
         "├─────────┼────────────────────────────────────────────────────────────────────┤",
         "│SERIOUS 9│             o    o    o    o    o    o    o    o    o              │",
         "└─────────┴────────────────────────────────────────────────────────────────────┘",
         "┌──────────────────────────────────────────────────────────────────────────────┐",
         "│                 Acrobatics-4, Stealth-4, Tracking-4, Melee-4                 │",
         "└──────────────────────────────────────────────────────────────────────────────┘",
         "┌──────────┬────────────────┬────────────────┬────────────────┬────────────────┐",
         "│  DAMAGE  │    1 = HEAD    │    2 = ARMS    │   3-5 = TORSO  │   6 = LEGS     │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-1       │      DM-1      │   DM-1 on all  │   DM-1 on all  │",
         "│> 6 MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │",
         "│          │                │ involving arms │   Speed 20m    │   Speed 16m    │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │     DM-2       │      DM-2      │   DM-2 on all  │  Leg disabled  │",
         "│>11 SEVERE│ on all checks  │ on all actions │  phys. checks  │                │",
         "│          │                │ involving arms │ crawling only  │   No Movement  │",
         "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
         "│          │                │  Arm crippled  │    Crippled!   │  Leg crippled  │",
         "│>22 to 33 │  UNCONSCIOUS   │                │                │                │",
         "│          │                │   No Action    │ Incapacitated! │   No Movement  │",
         "└──────────┴────────────────┴────────────────┴────────────────┴────────────────┘",
         "┌────────────┬──────────┬──────────┬──────────┬──────────┬──────────┬──────────┐",
         "│    1D6     │     1    │     2    │     3    │     4    │     5    │     6    │",
         "├────────────┼══════════╪══════════╪══════════╪══════════╪══════════╪══════════┤",
         "│   Teeth    │     1    │     2    │     3    │     4    │     5    │     7    │",
         "└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘",
         "┌──────────────────────────────────────────────────────────────────────────────┐",
         "│ The  cheetah  is  a  slender, long-legged cat of the African savanna, with a │",
         "│ small  population  left  in  Iran.  It  is the fastest land animal, reaching │",
         "│ speeds  of  about  100  kilometres  per hour in bursts. Its light body, deep │",
         "│ chest,  flexible  spine  and semi-retractable claws, which grip like spikes, │",
         "│ are  all  suited  to the sprint. Its coat is covered with solid black spots, │",
         "│ and black tear lines run from the eyes to the mouth. It hunts mainly by day, │",
         "│ chasing  gazelles  and  other  small antelopes, but often loses its kills to │",
         "│ lions and hyenas.                                                            │",
         "└──────────────────────────────────────────────────────────────────────────────┘",
         "",
         "CT,1",
         "Cheetah",
         "D9B300",
         "A",
         "Melee-4",
         "Armor, 0 ",
         "Speed, 24 ",
         "END,0",
     }},
};

// The rows bring out different parts of the sheet. The Tarasque rolls 3D6, whose totals 3 to 18
// take sixteen columns; the others roll 1D6 with six. The Bat is weighed in grams. Bat and Blue
// have the hit locations with arms, the other four those with forelegs and tail. Heavy Warhorse,
// Blue and Cheetah have no armour, so the ARMOR marks are absent while the record still says
// "Armor, 0 ". Blue alone has the letter M. Wolf and Cheetah carry a description, one with armour
// and one without.
INSTANTIATE_TEST_SUITE_P(Creatures, ExportGolden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ExportCase>& info) {
                           // Without this function the tests would be numbered from 0. With it a
                           // single creature can be picked by name, as in
                           // Creatures/ExportGolden.WholeFileMatches/BatNoDescription.
                           return std::string(info.param.name);
                         });

// The one copy of the expected Tarasque file, shared with the end-to-end test
// that exports it from the real binary.
std::string expectedFile(const char* name) {
  // The path starts from this source file, not from the working directory: the three parent steps
  // go from src/app/export_golden_test.cpp to src/app, to src and to the directory above it.
  // Moving this file to another depth changes the number of steps needed. If the compiler was
  // given a relative path, __FILE__ is relative too, and the working directory matters again.
  const std::filesystem::path path =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "tests" / "e2e" /
      "expected" / name;
  // Binary mode keeps each CR LF as two bytes on platforms where text mode would turn it into one,
  // which the byte comparison would report as a difference.
  std::ifstream in(path, std::ios::binary);
  // A fatal ASSERT cannot be used in a function that returns a value. When the file does not open,
  // this records the failure with the path and the function goes on to return an empty text, which
  // the caller has to check.
  EXPECT_TRUE(in) << path;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Complements the line comparison, which sees the text only after it has been split and converted.
// Here the code page bytes and each line end count as well. The expected text is read from disk,
// so a deliberate change to the Tarasque sheet has to be made both in that file and in the
// Tarasque row of kCases.
TEST(ExportGoldenFile, TarasqueMatchesTheSharedExpectedFileByteForByte) {
  TestSession session;
  session.run("5\r10\rP");
  const std::string expected = expectedFile("Tarasque.DOC");
  // Stops after a failed read; an empty expected text could otherwise equal an empty export and
  // the last check would pass.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(session.file("Tarasque.DOC"), expected);
}

TEST(ExportGoldenFile, DescriptionBoxStandsRightAfterTheBottomRuleAndOneEmptyLineBeforeTheRecord) {
  TestSession session;
  // The Wolf has a description. The Tarasque would not do, as its record follows the attack table
  // at once, with neither box nor empty line.
  session.run("3\r45\rP");
  const std::vector<std::string> lines = exportLines(session.file("Wolf.DOC"));
  // The deepest look back is 8 + 7 = 15 lines from the end, so with 15 lines it reaches index 0;
  // with fewer the unsigned index would wrap round.
  ASSERT_GE(lines.size(), 15u);
  // The record is always eight lines here: CT,1, name, profile code, letter, melee skill, armour,
  // speed and END,0. The Wolf's 59 lines put its start at index 51. The record can be finer than
  // the sheet: Blue shows a move of 3 above but "Speed, 3.166667 " in the record.
  const std::size_t record = lines.size() - 8;
  EXPECT_EQ(lines[record], "CT,1");
  EXPECT_EQ(lines[record - 1], "");
  // The rule is put together in a loop because the dash takes several bytes in UTF-8, so the
  // string constructor that repeats one char cannot make it. With the two corners, 78 dashes give
  // a line of 80 columns.
  EXPECT_EQ(lines[record - 2], "└" + [] { std::string rule; for (int i = 0; i < 78; ++i) rule += "─"; return rule; }() + "┘");
  // The first text line of the box. The text has 76 columns, 80 less a border and a blank on each
  // side, and full lines are stretched to that width by widening gaps between words, hence the two
  // blanks after "The".
  EXPECT_EQ(lines[record - 5],
            "│ The  grey wolf is the largest wild member of the dog family, living in packs │");
  // The last line of the text is not stretched; blanks fill it up to the border.
  EXPECT_EQ(lines[record - 3],
            "│ together to hunt large prey such as deer and moose.                          │");
  // Index 44 for the Wolf, with the box's top rule at 45: nothing stands between the attack table
  // and the description box.
  EXPECT_EQ(lines[record - 7],
            "└────────────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘");
}

}  // namespace
}  // namespace bestiary
