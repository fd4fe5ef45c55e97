/*
 * Turns a creature's hit points, strength, dexterity, armour and move into rows of wound marks and
 * a grid of wound effects, and draws them with the free texts in boxes of line characters. The
 * work has two steps: buildWoundSection() stores numbers and texts in the Sheet, and
 * printWoundSection() later reads them from there, so it must run second. One print path serves
 * screen and export file, with toFile() choosing the extra lines. Layouts are function-local
 * statics, converted on first use, and the stored numbers are made from their fields, so changing
 * a layout touches both steps.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "sheet/sheet_number.h"
#include "sheet/wound_section.h"
#include "text/conversions.h"
#include "text/cp437.h"
#include "text/numeric_template.h"

namespace bestiary {

namespace {

// Spaces for a count that may come out negative.
void appendSpaces(std::string& out, float count) {
  // The check has to come before the cast: converting a negative float such as -2 to an unsigned
  // type is undefined.
  if (count > 0) out.append(static_cast<std::size_t>(count), ' ');
}

const LayoutText& woundSeparator() {
  static const LayoutText kSeparator(
      "├─────────┼────────────────────────────────────────────────────────────────────┤");
  return kSeparator;
}

const NumericTemplate& armourRow() {
  static const NumericTemplate layout(cp437("│ARMOR  ##│"));
  return layout;
}

struct WoundRowLayout {
  WoundRowKind kind;
  NumericTemplate layout;
};

// The order counts: buildWoundSection() gives entry 0 the hit points, entry 1 the larger and entry
// 2 the smaller of strength and dexterity.
const WoundRowLayout (&woundRows())[3] {
  static const WoundRowLayout rows[3] = {
      {WoundRowKind::minor, NumericTemplate(cp437("│MINOR  ##│"))},
      {WoundRowKind::wounded, NumericTemplate(cp437("│WOUNDED##│"))},
      {WoundRowKind::serious, NumericTemplate(cp437("│SERIOUS##│"))},
  };
  return rows;
}

const NumericTemplate& layoutOf(const SheetWoundRow& row) {
  for (const WoundRowLayout& layout : woundRows()) {
    if (layout.kind == row.kind) return layout.layout;
  }
  // Reached by the armour kind, which woundRows() does not list.
  return armourRow();
}

void printWoundRow(SheetPrinter& out, const SheetWoundRow& row) {
  // A row goes out as two pieces: a label of 11 columns with its bars, then 68 columns of marks
  // and the closing bar, 80 in all. The label must be printed before startPiece() is called, since
  // both can use the printer's one buffer.
  out.print(layoutOf(row), {row.marks.value}, false);
  appendWoundMarks(out.startPiece(), row.marks.value, out.encoding());
  out.endPiece(true);
}

const LayoutText& bar() {
  static const LayoutText kBar("│");
  return kBar;
}

// A free-text row: the text centred between two bars, in the encoding given,
// appended by appendText.
template <typename AppendText>
void appendCentred(std::string& out, std::string_view text, SheetEncoding encoding, AppendText appendText) {
  // Measured in code page 437 characters because the text is UTF-8, where one column can take
  // several bytes.
  const float length = static_cast<float>(cp437Length(text));
  const auto left = static_cast<float>(roundToWhole((78.0f - length) * 0.5f));
  // The right side takes what the left leaves, so the row stays 78 wide between its bars however
  // left was rounded: 14 characters get 32 blanks on each side. A text longer than 78 gets no
  // blanks and widens the row.
  const float right = 78.0f - left - length;
  out += bar().in(encoding);
  appendSpaces(out, left);
  appendText(out, text);
  appendSpaces(out, right);
  out += bar().in(encoding);
}

void printTextLines(SheetPrinter& out, const Sheet& sheet) {
  static const LayoutText kScreenOpen(
      "├─────────┴────────────────────────────────────────────────────────────────────┤");
  static const LayoutText kFileWoundClose(
      "└─────────┴────────────────────────────────────────────────────────────────────┘");
  static const LayoutText kFileOpen(
      "┌──────────────────────────────────────────────────────────────────────────────┐");
  // The file closes the wound box and opens a separate one for the texts, while the screen goes on
  // in the same box below a dividing line. A description alone also leads here, and then no text
  // row follows.
  if (out.toFile()) {
    out.print(kFileWoundClose, true);
    out.print(kFileOpen, true);
  } else {
    out.print(kScreenOpen, true);
  }
  for (const std::string& text : {std::cref(sheet.skills), std::cref(sheet.abilities)}) {
    if (text.empty()) continue;
    appendCentred(out.startPiece(), text, out.encoding(),
                  [&out](std::string& piece, std::string_view utf8) { out.appendText(piece, utf8); });
    out.endPiece(true);
  }
}

const NumericTemplate& major2() {
  static const NumericTemplate layout(
      cp437("│>## MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │"));
  return layout;
}

const NumericTemplate& major3() {
  static const NumericTemplate layout(
      cp437("│          │                │ involving arms │   Speed ##m    │   Speed ##m    │"));
  return layout;
}

const NumericTemplate& severe2() {
  static const NumericTemplate layout(
      cp437("│>## SEVERE│ on all checks  │ on all actions │  phys. checks  │                │"));
  return layout;
}

const NumericTemplate& crippled2() {
  static const NumericTemplate layout(
      cp437("│>## to ## │  UNCONSCIOUS   │                │                │                │"));
  return layout;
}

// The numbers of the effect grid, from the capped attributes.
SheetWoundEffects effectGrid(const CreatureRecord& creature, float strength, float dexterity, float hitPoints) {
  const float move = creature.move;
  // With hit points 15, strength 68, dexterity 10 and move 12, the values before any rounding are:
  // major above 7.5 with speeds 10 and 8, severe above 15, crippled from 30 to 93.
  return {sheetNumber(major2(), 0, hitPoints / 2.0f),
          sheetNumber(major3(), 0, move / 6.0f * 5.0f),
          sheetNumber(major3(), 1, move / 6.0f * 4.0f),
          sheetNumber(severe2(), 0, hitPoints),
          sheetNumber(crippled2(), 0, hitPoints * 2.0f),
          sheetNumber(crippled2(), 1, (hitPoints + strength) + dexterity)};
}

// The export file's wound-effect grid, its numbers in the rows of major2(),
// major3(), severe2() and crippled2(): one template of fifteen lines.
const NumericTemplate& effectGridLines() {
  static const NumericTemplate lines = [] {
    std::string text;
    for (const std::string_view line : {
             "┌──────────┬────────────────┬────────────────┬────────────────┬────────────────┐",
             "│  DAMAGE  │    1 = HEAD    │    2 = ARMS    │   3-5 = TORSO  │   6 = LEGS     │",
             "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
             "│          │     DM-1       │      DM-1      │   DM-1 on all  │   DM-1 on all  │",
             "│>## MAJOR │ on all checks  │ on all actions │  phys. checks  │   move checks  │",
             "│          │                │ involving arms │   Speed ##m    │   Speed ##m    │",
             "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
             "│          │     DM-2       │      DM-2      │   DM-2 on all  │  Leg disabled  │",
             "│>## SEVERE│ on all checks  │ on all actions │  phys. checks  │                │",
             "│          │                │ involving arms │ crawling only  │   No Movement  │",
             "├──────────┼────────────────┼────────────────┼────────────────┼────────────────┤",
             "│          │                │  Arm crippled  │    Crippled!   │  Leg crippled  │",
             "│>## to ## │  UNCONSCIOUS   │                │                │                │",
             "│          │                │   No Action    │ Incapacitated! │   No Movement  │",
             "└──────────┴────────────────┴────────────────┴────────────────┴────────────────┘"}) {
      // Each line needs its CR LF, the last one too: without a document, printLines() cuts the
      // text there and drops whatever follows the last one.
      text += cp437(line);
      text += "\r\n";
    }
    return NumericTemplate::ofLines(text);
  }();
  return lines;
}

void printEffectGrid(SheetPrinter& out, const SheetWoundEffects& grid) {
  // In the order of the ## fields in effectGridLines(), left to right and top to bottom; the
  // template has no other link between a value and its cell.
  const float values[] = {grid.majorAbove.value,    grid.majorTorsoSpeed.value, grid.majorLegsSpeed.value,
                          grid.severeAbove.value,   grid.crippledAbove.value,   grid.crippledTo.value};
  out.printLines(effectGridLines(), values);
}

}  // namespace

std::string_view woundRowLabel(WoundRowKind kind) {
  switch (kind) {
    case WoundRowKind::armour:
      return "ARMOR";
    case WoundRowKind::wounded:
      return "WOUNDED";
    case WoundRowKind::serious:
      return "SERIOUS";
    default:
      return "MINOR";
  }
}

// One field stands for its whole group, as the fields of the mark rows are all ##, and so are
// those of the grid. Whatever is not woundMarks gets the grid's.
const NumericField& woundField(SheetField field) {
  return field == SheetField::woundMarks ? woundRows()[0].layout.field(0) : major2().field(0);
}

void appendWoundMarks(std::string& out, float count, SheetEncoding encoding) {
  // Fewer marks stand further apart.
  std::size_t spacing = 0;
  // Each limit above the count adds one blank between marks: 15 is below 17, 21 and 32, so it gets
  // 3, while 4 gets 6 and 32 gets none. With these steps up to 68 marks fit the 68 columns.
  for (const float limit : {5.0f, 9.0f, 13.0f, 17.0f, 21.0f, 32.0f}) {
    if (count < limit) ++spacing;
  }
  // One mark for each whole step of one from 1 up to the count: its whole
  // part (counts stay far below 2^24, where such steps are all exact).
  const std::size_t markCount = count >= 1 ? static_cast<std::size_t>(std::min(count, 0x1p24f)) : 0;
  // For 15 marks, 14 gaps of 3 make the width 57, which leaves 11 blanks: 5 on the left and 6 on
  // the right.
  const std::size_t width = markCount == 0 ? 0 : markCount + (markCount - 1) * spacing;
  const float gap = 68.0f - static_cast<float>(width);
  const float left = floorValue(gap / 2.0f);
  const float right = gap - left;
  appendSpaces(out, left);
  // The marks are the start of an endless "o", spacing blanks, "o", ...
  static const auto kMarkRuns = [] {
    std::array<std::string, 7> runs;
    for (std::size_t blanks = 0; blanks < runs.size(); ++blanks) {
      while (runs[blanks].size() < 68 * (blanks + 1)) runs[blanks] += 'o' + std::string(blanks, ' ');
    }
    return runs;
  }();
  const std::string& run = kMarkRuns[spacing];
  // Each run holds 68 marks, so the loop serves larger counts, where the gap is negative and no
  // padding is added.
  if (width <= run.size()) {
    out.append(run, 0, width);
  } else {
    for (std::size_t mark = 0; mark < markCount; ++mark) out.append(mark > 0 ? spacing : 0, ' ') += 'o';
  }
  appendSpaces(out, right);
  out += bar().in(encoding);
}

// Takes UTF-8 and appends code page 437, bars included but without a line end.
void appendCentredTextLine(std::string& out, std::string_view text) {
  appendCentred(out, text, SheetEncoding::cp437,
                [](std::string& piece, std::string_view utf8) { appendCp437Of(piece, utf8); });
}

// Needs the sheet's attributes and armourPoints already set. The caps apply to local copies, which
// feed the rows and the grid; sheet.attributes stay as they are.
void buildWoundSection(const CreatureRecord& creature, Sheet& sheet) {
  // The wound field holds 68 marks; the rest of the sheet keeps the capped values.
  const float strength = std::min(sheet.attributes[0].value.value, 68.0f);
  const float dexterity = sheet.attributes[1].value.value;
  const float hitPoints = std::min(sheet.attributes[2].value.value, 68.0f);
  const auto& rows = woundRows();
  sheet.wounds.clear();
  // No armour, no row. The flag set here is the fileOnly that makes printWoundSection() skip the
  // row on the screen.
  if (sheet.armourPoints != 0) sheet.wounds.push_back({WoundRowKind::armour, sheetNumber(armourRow(), 0, sheet.armourPoints), true});
  sheet.wounds.push_back({rows[0].kind, sheetNumber(rows[0].layout, 0, hitPoints), false});
  // Strength 75, capped to 68, and dexterity 10 give 68 marks in this row and 10 in the next.
  sheet.wounds.push_back({rows[1].kind, sheetNumber(rows[1].layout, 0, std::max(strength, dexterity)), false});
  sheet.wounds.push_back({rows[2].kind, sheetNumber(rows[2].layout, 0, std::min(strength, dexterity)), false});

  sheet.hasTextRows = !creature.skills.empty() || !creature.abilities.empty() || !creature.description.empty();
  // Creature texts are in code page 437, while appendCentred() measures and converts UTF-8.
  sheet.skills = utf8Of(creature.skills);
  sheet.abilities = utf8Of(creature.abilities);
  sheet.woundEffects = effectGrid(creature, strength, dexterity, hitPoints);
}

void printWoundSection(SheetPrinter& out, const Sheet& sheet) {
  static const LayoutText kFileTop(
      "┌─────────┬────────────────────────────────────────────────────────────────────┐");
  static const LayoutText kClose(
      "└──────────────────────────────────────────────────────────────────────────────┘");

  if (out.toFile()) out.print(kFileTop, true);
  bool first = true;
  for (const SheetWoundRow& row : sheet.wounds) {
    if (row.fileOnly && !out.toFile()) continue;
    // The first row stands directly under the top line, so a separator goes before the later ones
    // alone.
    if (!first && out.toFile()) out.print(woundSeparator(), true);
    printWoundRow(out, row);
    first = false;
  }
  if (sheet.hasTextRows) printTextLines(out, sheet);
  // Ends the text box if there are text rows, otherwise the wound box itself.
  out.print(kClose, true);
  if (out.toFile()) printEffectGrid(out, sheet.woundEffects);
}

}  // namespace bestiary
