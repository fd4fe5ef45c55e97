#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/test_scripted_port.h"
#include "console/text_screen.h"
#include "sheet/sheet_printer.h"

namespace bestiary::testing {

// What sheet sections print on an 80 x 25 screen, caught for a test.
class ScreenCatcher final : public SheetPrinter {
 public:
  ScreenCatcher() : SheetPrinter(false) {}
  using SheetPrinter::print;
  void print(std::string_view text, bool lineEnd) override { screen.writeScreen(text, lineEnd); }

  // The 25 screen rows in UTF-8, 80 characters each.
  std::vector<std::string> lines() const { return screenRows(screen); }

  TextScreen screen;
};

}  // namespace bestiary::testing
