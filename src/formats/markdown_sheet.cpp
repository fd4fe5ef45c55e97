#include "formats/markdown_sheet.h"

#include <string_view>

#include "formats/document_stream.h"
#include "formats/plain_number.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

std::string row(const std::vector<std::string>& cells) {
  std::string line = "|";
  for (const std::string& cell : cells) line += " " + cell + " |";
  return line + "\n";
}

// Words stand left; the columns from firstNumber on hold numbers and stand right.
std::string delimiter(std::size_t columns, std::size_t firstNumber) {
  std::string line = "|";
  for (std::size_t i = 0; i < columns; ++i) line += i >= firstNumber ? " ---: |" : " --- |";
  return line + "\n";
}

std::string sheetMarkdown(const Sheet& sheet) {
  std::string md = "# " + markdownText(sheet.name) + "\n\n";
  md += "Profile **" + markdownText(sheet.profileCode) + "**, mode " + sheet.modeLetter + ", melee level " +
        plainNumber(sheet.trailer.meleeLevel.value) + ".\n\n";

  md += row({"Attribute", "Value", "Modifier"}) + delimiter(3, 1);
  for (const SheetAttribute& attribute : sheet.attributes) {
    md += row({std::string(attribute.name), plainNumber(attribute.value.shown), plainNumber(attribute.modifier.shown)});
  }
  md += "\n";
  md += row({"Armour", "Move", "Weight", "Range"}) + delimiter(4, 4);
  md += row({sheet.hasArmour ? plainNumber(sheet.armour.shown) : "none", plainNumber(sheet.move.shown),
             weightText(sheet.weight.shown, sheet.weightUnit), markdownText(sheet.range)});
  md += "\n";

  md += "## Hit locations (" + std::string(sheet.bodyPlan) + ")\n\n";
  md += row({"Roll", "Location", "Penalty", "Points"}) + delimiter(4, 2);
  for (const SheetHitLocation& location : sheet.hitLocations) {
    md += row({std::string(location.rolls), std::string(location.location), plainNumber(location.penalty.shown), plainNumber(location.points.shown)});
  }
  md += "\n## Wounds\n\n";
  md += row({"Wound", "Marks"}) + delimiter(2, 1);
  for (const SheetWoundRow& wound : sheet.wounds) md += row({std::string(wound.label), plainNumber(wound.marks.shown)});
  const SheetWoundEffects& effects = sheet.woundEffects;
  md += "\n";
  md += row({"Damage", "Effect"}) + delimiter(2, 2);
  md += row({"above " + plainNumber(effects.majorAbove.shown) + ": major",
             "DM-1 on all checks; speed " + plainNumber(effects.majorTorsoSpeed.shown) + " m (torso), " +
                 plainNumber(effects.majorLegsSpeed.shown) + " m (legs)"});
  md += row({"above " + plainNumber(effects.severeAbove.shown) + ": severe",
             "DM-2 on all checks; torso: crawling only; legs: no movement"});
  md += row({"above " + plainNumber(effects.crippledAbove.shown) + " to " + plainNumber(effects.crippledTo.shown) +
                 ": crippled",
             "head: unconscious; arms: no action; torso: incapacitated; legs: no movement"});
  md += "\n";

  if (!sheet.skills.empty()) md += "**Skills:** " + markdownText(sheet.skills) + "\n\n";
  if (!sheet.abilities.empty()) md += "**Abilities:** " + markdownText(sheet.abilities) + "\n\n";

  md += "## Attacks\n\n";
  std::vector<std::string> heading{plainNumber(sheet.attackDice) + "D6"};
  std::vector<std::string> damage{markdownText(sheet.attackLabel)};
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    heading.push_back(plainNumber(roll.roll));
    damage.push_back(plainNumber(roll.damage.shown));
  }
  md += row(heading) + delimiter(heading.size(), 1) + row(damage) + "\n";

  if (sheet.animal) {
    md += "**Habitat:** " + markdownText(sheet.animal->habitat) + "  \n**Behaviour:** " +
          markdownText(sheet.animal->behaviour) + "\n\n";
  }
  if (!sheet.description.empty()) md += "## Description\n\n" + markdownText(sheet.description) + "\n\n";
  return md;
}

// The sheets one after another, with a rule between two.
class MarkdownStream final : public DocumentStream {
 public:
  using DocumentStream::DocumentStream;

 private:
  void writeHead(const Sheet*, bool) override {}
  void writeSheet(const Sheet& sheet, std::size_t index) override {
    if (index > 0) bytes() += "---\n\n";
    bytes() += sheetMarkdown(sheet);
  }
  void writeTail(bool) override {}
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

std::unique_ptr<SheetStreamWriter> openMarkdownStream(ByteSink sink) {
  return std::make_unique<MarkdownStream>(std::move(sink));
}

}  // namespace bestiary
