#include "formats/markdown_sheet.h"

#include <string_view>

#include "formats/animal_movement.h"
#include "formats/document_stream.h"
#include "formats/markdown_table_row.h"
#include "formats/plain_number.h"
#include "formats/sheet_origin_text.h"
#include "formats/wound_effect_rows.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

// Words stand left; the columns from firstNumber on hold numbers and stand right.
std::string delimiter(std::size_t columns, std::size_t firstNumber) {
  std::string line = "|";
  for (std::size_t i = 0; i < columns; ++i) line += i >= firstNumber ? " ---: |" : " --- |";
  return line + "\n";
}

std::string printed(const SheetNumber& number) { return markdownEscaped(printedNumber(number)); }

void appendMarkdownHeader(std::string& md, const Sheet& sheet) {
  md += "# " + markdownText(sheet.title) + "\n\n";
  md += "Mode " + sheet.modeLetter + ", melee level " + plainNumber(sheet.trailer.meleeLevel.value) + ".\n\n";

  std::vector<std::string> names;
  std::vector<std::string> values;
  for (const SheetAttribute& attribute : sheet.attributes) {
    names.insert(names.end(), {std::string(attribute.name), "mod"});
    values.insert(values.end(), {printed(attribute.value), printed(attribute.modifier)});
  }
  md += markdownTableRow(names) + delimiter(names.size(), 0) + markdownTableRow(values) + "\n";
  md += markdownTableRow({"Armour", "Move", "Weight", "Range"}) + delimiter(4, 4);
  md += markdownTableRow({sheet.hasArmour ? printed(sheet.armour) : "No Armor", printed(sheet.move),
                          weightText(sheet.weight.shown, sheet.weightUnit), markdownText(sheet.range)});
  md += "\n";
}

void appendMarkdownHitLocations(std::string& md, const Sheet& sheet) {
  md += "## Hit locations (" + std::string(sheet.bodyPlan) + ", 3D6)\n\n";
  md += markdownTableRow({"Roll", "Location", "To hit", "Points"}) + delimiter(4, 2);
  for (const SheetHitLocation& location : sheet.hitLocations) {
    md += markdownTableRow({markdownText(std::string(location.rolls)), markdownText(std::string(location.location)),
                            printed(location.penalty), printed(location.points)});
  }
}

void appendMarkdownWounds(std::string& md, const Sheet& sheet) {
  md += "\n## Wounds\n\n";
  md += markdownTableRow({"Wound", "Marks", "Boxes"}) + delimiter(3, 1);
  for (const SheetWoundRow& wound : sheet.wounds) {
    std::string boxes;
    for (float mark = 0; mark < wound.marks.shown; ++mark) boxes += "\u2610";
    md += markdownTableRow({std::string(wound.label), printed(wound.marks), boxes});
  }
  md += "\n## Wound effects (1D6 location)\n\n";
  md += markdownTableRow({kWoundEffectHeadings.begin(), kWoundEffectHeadings.end()}) +
        delimiter(kWoundEffectHeadings.size(), 5);
  for (const WoundEffectRow& effects : woundEffectRows(sheet.woundEffects)) {
    std::vector<std::string> cells;
    for (const std::string& effect : effects) cells.push_back(markdownEscaped(effect));
    md += markdownTableRow(cells);
  }
}

void appendMarkdownAttacks(std::string& md, const Sheet& sheet) {
  md += "\n## Attacks\n\n";
  std::vector<std::string> heading{plainNumber(sheet.attackDice) + "D6"};
  std::vector<std::string> damage{markdownText(sheet.attackLabel)};
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    heading.push_back(plainNumber(roll.roll));
    damage.push_back(printed(roll.damage));
  }
  md += markdownTableRow(heading) + delimiter(heading.size(), 1) + markdownTableRow(damage) + "\n";
}

// The animal's line or the skills, the abilities and the description.
void appendMarkdownNotes(std::string& md, const Sheet& sheet) {
  if (sheet.animal) {
    const AnimalDetails& animal = *sheet.animal;
    md += "**" + markdownText(animal.type) + " " + markdownText(animal.subtype) + "**, " +
          markdownText(movementName(animal)) + "; " + markdownText(animal.social) + "; encounter " +
          plainNumber(animal.encounterNumber) + "- in " + markdownText(animal.habitat) + "\n\n";
  } else if (!sheet.skills.empty()) {
    md += "**Skills:** " + markdownText(sheet.skills) + "\n\n";
  }
  if (!sheet.abilities.empty()) md += "**Abilities:** " + markdownText(sheet.abilities) + "\n\n";
  if (!sheet.description.empty()) md += "## Description\n\n" + markdownText(sheet.description) + "\n\n";
}

void appendMarkdownFooter(std::string& md, const Sheet& sheet, std::optional<int> seed) {
  std::string footer = markdownEscaped(originText(sheet));
  if (footer.empty()) footer = "Profile " + markdownText(sheet.profileCode);
  if (seed) footer += " \u00b7 seed " + std::to_string(*seed);
  const std::string again = rollAgainCommand(sheet, seed);
  if (!again.empty()) footer += " \u00b7 `" + again + "`";
  md += "*" + footer + "*\n\n";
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

std::string markdownText(const std::string& cp437Text) { return markdownEscaped(utf8Of(cp437Text)); }

std::string markdownEscaped(const std::string& utf8Text) {
  static constexpr std::string_view kEscaped = "\\`*_[]<>|#!~";
  std::string text;
  for (const char c : utf8Text) {
    if (kEscaped.find(c) != std::string_view::npos) text += '\\';
    text += c;
  }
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
