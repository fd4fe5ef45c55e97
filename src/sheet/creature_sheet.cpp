#include "sheet/creature_sheet.h"

#include "sheet/attack_table.h"
#include "sheet/hit_locations.h"
#include "sheet/sheet_header.h"
#include "sheet/wound_section.h"

namespace bestiary {

namespace {

class ScreenPrinter final : public SheetPrinter {
 public:
  explicit ScreenPrinter(TextScreen& screen) : SheetPrinter(false), screen_(screen) {}
  using SheetPrinter::print;
  void print(std::string_view text, bool lineEnd) override { screen_.writeScreen(text, lineEnd); }

 private:
  TextScreen& screen_;
};

}  // namespace

void printCreatureSheet(SheetPrinter& out, const Sheet& sheet) {
  printSheetHeader(out, sheet);
  printHitLocations(out, sheet);
  printWoundSection(out, sheet);
  printAttackTable(out, sheet);
}

void drawSheet(TextScreen& screen, const Sheet& sheet) {
  screen.clearScreen();
  ScreenPrinter printer(screen);
  printCreatureSheet(printer, sheet);
}

}  // namespace bestiary
