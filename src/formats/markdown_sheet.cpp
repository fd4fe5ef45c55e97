#include "formats/markdown_sheet.h"

#include <array>
#include <string_view>

#include "formats/animal_movement.h"
#include "formats/document_stream.h"
#include "formats/plain_number.h"
#include "formats/sheet_origin_text.h"
#include "formats/wound_boxes.h"
#include "formats/wound_effect_rows.h"
#include "text/blanks_trimmed.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

// The characters escaped in cells and paragraphs, as a table by byte.
constexpr auto kMarkdownEscaped = [] {
  std::array<bool, 256> escaped{};
  for (const char c : std::string_view("\\`*_[]<>|#!~")) escaped[static_cast<unsigned char>(c)] = true;
  return escaped;
}();

// Appends UTF-8 text with the characters that end a cell or start markup escaped.
void appendMarkdownEscaped(std::string& md, std::string_view utf8) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (!kMarkdownEscaped[static_cast<unsigned char>(utf8[i])]) continue;
    md.append(utf8, run, i - run);
    md += '\\';
    run = i;
  }
  md.append(utf8, run);
}

// The same for code page 437 text: the escaped characters are plain ASCII in
// both, so runs between them are converted whole.
void appendMarkdownText(std::string& md, std::string_view cp437Text) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < cp437Text.size(); ++i) {
    if (!kMarkdownEscaped[static_cast<unsigned char>(cp437Text[i])]) continue;
    appendUtf8Of(md, cp437Text.substr(run, i - run));
    md += '\\';
    run = i;
  }
  appendUtf8Of(md, cp437Text.substr(run));
}

// A sheet number as printed: digits, sign and point need no escape.
void appendMarkdownPrinted(std::string& md, const SheetNumber& number, SheetField field) {
  appendPrintedNumber(md, number, field);
}

// Words stand left; the columns from firstNumber on hold numbers and stand right.
void appendMarkdownDelimiter(std::string& md, std::size_t columns, std::size_t firstNumber) {
  md += '|';
  for (std::size_t i = 0; i < columns; ++i) md += i >= firstNumber ? " ---: |" : " --- |";
  md += '\n';
}

// Cells are written in place: a row opens with "| ", cells are parted by
// " | " and the row closes with " |".
constexpr std::string_view kMarkdownRowStart = "| ";
constexpr std::string_view kMarkdownCellEnd = " | ";
constexpr std::string_view kMarkdownRowEnd = " |\n";

void appendMarkdownHeader(std::string& md, const Sheet& sheet) {
  md += "# ";
  appendMarkdownEscaped(md, sheet.title);
  md += "\n\nMode " + sheet.modeLetter + ", melee level ";
  appendPlainNumber(md, sheet.trailer.meleeLevel.value);
  md += ".\n\n|";
  for (const SheetAttribute& attribute : sheet.attributes) {
    md += ' ';
    md += attribute.name;
    md += " | mod |";
  }
  md += '\n';
  appendMarkdownDelimiter(md, 2 * sheet.attributes.size(), 0);
  md += '|';
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    md += ' ';
    appendMarkdownPrinted(md, sheet.attributes[i].value, attributeField(i));
    md += kMarkdownCellEnd;
    appendMarkdownPrinted(md, sheet.attributes[i].modifier, SheetField::attributeModifier);
    md += " |";
  }
  md += "\n\n| Armour | Move | Weight | Range |\n";
  appendMarkdownDelimiter(md, 4, 4);
  md += kMarkdownRowStart;
  if (sheet.hasArmour) {
    appendMarkdownPrinted(md, sheet.armour, SheetField::armour);
  } else {
    md += "No Armor";
  }
  md += kMarkdownCellEnd;
  appendMarkdownPrinted(md, sheet.move, SheetField::move);
  md += kMarkdownCellEnd;
  appendPlainNumber(md, sheet.weight.shown);
  md += ' ';
  md += sheet.weightUnit;
  md += kMarkdownCellEnd;
  appendMarkdownEscaped(md, sheet.range);
  md += kMarkdownRowEnd;
  md += '\n';
}

void appendMarkdownHitLocations(std::string& md, const Sheet& sheet) {
  md += "## Hit locations (";
  md += bodyPlanName(sheet.bodyPlan);
  md += ", 3D6)\n\n| Roll | Location | To hit | Points |\n";
  appendMarkdownDelimiter(md, 4, 2);
  for (const SheetHitLocation& location : sheet.hitLocations) {
    md += kMarkdownRowStart;
    appendMarkdownText(md, location.rolls);
    md += kMarkdownCellEnd;
    appendMarkdownText(md, location.location);
    md += kMarkdownCellEnd;
    appendMarkdownPrinted(md, location.penalty, SheetField::penalty);
    md += kMarkdownCellEnd;
    appendMarkdownPrinted(md, location.points, SheetField::points);
    md += kMarkdownRowEnd;
  }
}

void appendMarkdownWounds(std::string& md, const Sheet& sheet) {
  md += "\n## Wounds\n\n| Wound | Marks | Boxes |\n";
  appendMarkdownDelimiter(md, 3, 1);
  for (const SheetWoundRow& wound : sheet.wounds) {
    md += kMarkdownRowStart;
    md += woundRowLabel(wound.kind);
    md += kMarkdownCellEnd;
    appendMarkdownPrinted(md, wound.marks, SheetField::woundMarks);
    md += kMarkdownCellEnd;
    appendPieces(md, kBoxRun, 3, woundBoxCount(wound.marks.shown));
    md += kMarkdownRowEnd;
  }
  md += "\n## Wound effects (1D6 location)\n\n|";
  for (const char* heading : kWoundEffectHeadings) {
    md += ' ';
    md += heading;
    md += " |";
  }
  md += '\n';
  appendMarkdownDelimiter(md, kWoundEffectHeadings.size(), 5);
  std::string effect;
  effect.reserve(64);
  for (std::size_t row = 0; row < 3; ++row) {
    md += '|';
    for (std::size_t column = 0; column < kWoundEffectHeadings.size(); ++column) {
      effect.clear();
      appendWoundEffectCell(effect, sheet.woundEffects, row, column);
      md += ' ';
      appendMarkdownEscaped(md, effect);
      md += " |";
    }
    md += '\n';
  }
}

void appendMarkdownAttacks(std::string& md, const Sheet& sheet) {
  md += "\n## Attacks\n\n| ";
  appendPlainNumber(md, sheet.attackDice);
  md += "D6 |";
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    md += ' ';
    appendPlainNumber(md, roll.roll);
    md += " |";
  }
  md += '\n';
  appendMarkdownDelimiter(md, sheet.attackRolls.size() + 1, 1);
  md += kMarkdownRowStart;
  appendMarkdownEscaped(md, sheet.attackLabel);
  md += " |";
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    md += ' ';
    appendMarkdownPrinted(md, roll.damage, damageField(sheet.attackDice));
    md += " |";
  }
  md += "\n\n";
}

// The animal's line or the skills, the abilities and the description.
void appendMarkdownNotes(std::string& md, const Sheet& sheet) {
  if (sheet.animal) {
    const AnimalDetails& animal = *sheet.animal;
    md += "**";
    appendMarkdownEscaped(md, animal.type);
    md += ' ';
    appendMarkdownEscaped(md, animal.subtype);
    md += "**, ";
    appendMarkdownEscaped(md, movementName(animal));
    md += "; ";
    appendMarkdownEscaped(md, animal.social);
    md += "; encounter ";
    appendPlainNumber(md, animal.encounterNumber);
    md += "- in ";
    appendMarkdownEscaped(md, animal.habitat);
    md += "\n\n";
  } else if (!sheet.skills.empty()) {
    md += "**Skills:** ";
    appendMarkdownEscaped(md, sheet.skills);
    md += "\n\n";
  }
  if (!sheet.abilities.empty()) {
    md += "**Abilities:** ";
    appendMarkdownEscaped(md, sheet.abilities);
    md += "\n\n";
  }
  if (!sheet.description.empty()) {
    md += "## Description\n\n";
    appendMarkdownEscaped(md, sheet.description);
    md += "\n\n";
  }
}

void appendMarkdownFooter(std::string& md, const Sheet& sheet, std::optional<int> seed) {
  md += '*';
  const std::string origin = originText(sheet);
  if (origin.empty()) {
    md += "Profile ";
    appendMarkdownEscaped(md, sheet.profileCode);
  } else {
    appendMarkdownEscaped(md, origin);
  }
  if (seed) md += " \u00b7 seed " + std::to_string(*seed);
  const std::string again = rollAgainCommand(sheet, seed);
  if (!again.empty()) md += " \u00b7 `" + again + "`";
  md += "*\n\n";
}

void appendSheetMarkdown(std::string& md, const Sheet& sheet, std::optional<int> seed) {
  appendMarkdownHeader(md, sheet);
  appendMarkdownHitLocations(md, sheet);
  appendMarkdownWounds(md, sheet);
  appendMarkdownAttacks(md, sheet);
  appendMarkdownNotes(md, sheet);
  appendMarkdownFooter(md, sheet, seed);
}

// The sheets one after another, with a rule between two.
class MarkdownStream final : public DocumentStream {
 public:
  MarkdownStream(ByteSink sink, std::optional<int> seed) : DocumentStream(std::move(sink)), seed_(seed) {}

 private:
  void writeHead(const Sheet*, bool) override {}
  void writeSheet(const Sheet& sheet, std::size_t index) override {
    if (index > 0) bytes() += "---\n\n";
    appendSheetMarkdown(bytes(), sheet, seed_);
  }
  void writeTail(bool) override {}

  std::optional<int> seed_;
};

}  // namespace

std::string markdownText(const std::string& cp437Text) {
  std::string text;
  appendMarkdownText(text, cp437Text);
  return text;
}

std::string markdownEscaped(const std::string& utf8Text) {
  std::string text;
  appendMarkdownEscaped(text, utf8Text);
  return text;
}

std::unique_ptr<SheetStreamWriter> openMarkdownStream(ByteSink sink, const StreamOptions& options) {
  return std::make_unique<MarkdownStream>(std::move(sink), options.seed);
}

std::string markdownSheet(const Sheet& sheet, std::optional<int> seed) {
  std::string md;
  appendSheetMarkdown(md, sheet, seed);
  return md;
}

}  // namespace bestiary
