/*
 * Checks terminalRefusal with given values instead of the real environment, so the result does not
 * depend on where the tests run. The terminal types are still looked up in the system's terminal
 * database.
 */
#include "terminal/terminal_check.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(TerminalCheck, OnlyAKnownFullScreenTerminalOnStandardOutputIsAccepted) {
  EXPECT_EQ(terminalRefusal(true, "xterm"), std::nullopt);
  EXPECT_EQ(terminalRefusal(true, "vt100"), std::nullopt);

  const struct {
    bool outputIsTerminal;
    const char* type;
    const char* named;  // what the refusal must mention
  } refused[] = {
      {false, "xterm", "standard output"},
      {true, "dumb", "cannot place the cursor"},
      {true, "no-such-terminal-type", "no-such-terminal-type"},
      {true, nullptr, "TERM"},
      {true, "", "TERM"},
  };
  // Each refusal must name its own cause, so a case refused for another reason fails. It must also
  // hold no line break, because it is printed as one line.
  for (const auto& each : refused) {
    const auto refusal = terminalRefusal(each.outputIsTerminal, each.type);
    ASSERT_TRUE(refusal.has_value()) << (each.type ? each.type : "(unset)");
    EXPECT_NE(refusal->find(each.named), std::string::npos) << *refusal;
    EXPECT_EQ(refusal->find('\n'), std::string::npos) << *refusal;
  }
}

}  // namespace
}  // namespace bestiary
