#include "app/draw_sheet.h"

#include "sheet/creature_sheet.h"
#include "sheet/sheet_printer.h"

namespace bestiary {

namespace {

// The sheet's lines written as the screen wraps and scrolls them.
class ScreenPrinter final : public SheetPrinter {
 public:
  explicit ScreenPrinter(TextScreen& screen) : SheetPrinter(false), screen_(screen) {}
  using SheetPrinter::print;
  void print(std::string_view text, bool lineEnd) override { screen_.writeScreen(text, lineEnd); }

 private:
  TextScreen& screen_;
};

}  // namespace

void drawSheet(TextScreen& screen, const Sheet& sheet) {
  screen.clearScreen();
  ScreenPrinter printer(screen);
  printCreatureSheet(printer, sheet);
}

}  // namespace bestiary
