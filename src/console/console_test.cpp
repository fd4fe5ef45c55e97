/*
 * Drives a console through a scripted port whose keys come from a string. The tests check which
 * keys come from the queue and which from the script, that the bell reaches the port, and that the
 * closing prompt waits for a fresh key. The last one checks the port's own records of screens and
 * faults.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "console/output_channel.h"
#include "console/test_scripted_port.h"
#include "text/cp437.h"

namespace bestiary {
namespace {

TEST(Console, PollKeyNeverWaits) {
  testing::ScriptedPort port("x");
  Console console(port);
  EXPECT_EQ(console.pollKey(), "");
  console.keys().push(Key{0, scan::kDown});
  console.keys().push(Key{'p', 25});
  // The length 2 is needed because the literal alone would end at its leading zero; scan::kDown is
  // 80, the code of 'P'.
  EXPECT_EQ(console.pollKey(), std::string("\0P", 2));
  EXPECT_EQ(console.pollKey(), "p");
  EXPECT_EQ(console.pollKey(), "");
  EXPECT_FALSE(port.scriptDone());  // nothing was taken from the script
}

TEST(Console, WaitKeyTakesWaitingKeysFirstThenAsksThePort) {
  testing::ScriptedPort port("ab");
  Console console(port);
  console.keys().push(Key{'w', 0});
  EXPECT_EQ(console.waitKey(), "w");
  console.screen().writeScreen("shown", false);
  // The queue is empty again, so this wait goes to the port, which records the screen before the
  // script yields 'a'.
  EXPECT_EQ(console.waitKey(), "a");
  EXPECT_EQ(port.lastScreen()[0].substr(0, 5), "shown");
  EXPECT_EQ(console.waitKey(), "b");
  // With the script used up the port throws, so a wait too many fails the test instead of hanging
  // it.
  EXPECT_THROW(console.waitKey(), testing::ScriptExhausted);
}

TEST(Console, BellPausesThroughThePort) {
  testing::ScriptedPort port;
  Console console(port);
  console.screen().writeScreen("\a\a", false);
  EXPECT_EQ(port.pauses(), 2);
}

TEST(Console, EndProgramWaitsForAFreshKeyOnRow25) {
  testing::ScriptedPort port("k");
  Console console(port);
  OutputChannels channels(console.screen());
  channels.openChannel("SCRN:", kScreenChannel);
  console.screen().setPrintPosition(25, 1);
  console.screen().writeScreen("old status line", false);
  console.keys().push(Key{'q', 0});  // typed before the prompt: discarded
  closeAndAwaitLastKey(console, channels);
  EXPECT_TRUE(port.scriptDone());
  EXPECT_FALSE(channels.isOpen(kScreenChannel));
  // Index 24 is row 25; the prompt's 25 characters and 55 blanks fill its 80 columns.
  EXPECT_EQ(port.lastScreen()[24], "Press any key to continue" + std::string(55, ' '));
}

TEST(ScriptedPort, RecordsScreensFaultsAndAnswers) {
  testing::ScriptedPort port("12");
  port.recordHistory(true);
  port.answerFaults({false});
  Console console(port);
  console.screen().writeScreen(cp437("┌"), false);
  console.waitKey();
  console.screen().writeScreen("\xC4\x01", false);
  console.waitKey();
  ASSERT_EQ(port.screens().size(), 2u);
  EXPECT_EQ(port.screens()[0][0], "┌" + std::string(79, ' '));
  // Three glyphs and 77 blanks make 80 cells, although each glyph takes several bytes in UTF-8.
  EXPECT_EQ(port.screens()[1][0], "┌─☺" + std::string(77, ' '));
  EXPECT_EQ(port.screens()[1].size(), 25u);

  EXPECT_FALSE(port.confirmContinue(console.screen(), 75, "Path/File access error", "export"));
  // The one scripted answer is spent by the call above; without a script the answer is Yes.
  EXPECT_TRUE(port.confirmContinue(console.screen(), 53, "File not found", "export"));
  EXPECT_EQ(port.faults(), (std::vector<std::string>{"75: export", "53: export"}));
}

}  // namespace
}  // namespace bestiary
