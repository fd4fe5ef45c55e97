#include "formats/html_card.h"

#include <algorithm>
#include <cctype>

#include "formats/animal_movement.h"
#include "formats/html_sheet.h"
#include "formats/plain_number.h"
#include "formats/sheet_group.h"
#include "formats/sheet_origin_text.h"
#include "formats/wound_boxes.h"

namespace bestiary {

namespace {

// The card's measures in print, in millimetres, as the card style sets
// them (7pt text): what the room for the description is worked out from.
// Each is rounded up, so that a card that fits by the sums fits on paper.
constexpr double kTextLineMm = 3.0;   // a line of text
constexpr double kTableRowMm = 3.3;   // a table row of one line, its padding and rules
constexpr double kTitleLineMm = 4.6;  // a line of the title
constexpr double kParagraphMm = 0.8;  // the space around a paragraph or table
constexpr std::size_t kLineBytes = 58;       // characters on a line of text across the card, at most
constexpr std::size_t kDescriptionLineBytes = 72;  // characters on a line of plain running text, at least
constexpr std::size_t kTitleLineBytes = 40;  // the same at the title's size
constexpr std::size_t kBoxesPerLine = 22;    // wound boxes on a line of their cell
constexpr std::size_t kAttackLabelBytes = 12;  // an attack label beyond this takes a second line

// The height inside a card, a quarter of the printed page less the card's
// padding and cut line (the style's page heights and margins).
double cardInnerHeightMm(Paper paper) { return (paper == Paper::letter ? 258.0 : 276.0) / 2 - 6.0; }

std::size_t cardLinesOf(std::size_t bytes, std::size_t perLine) { return std::max<std::size_t>(1, (bytes + perLine - 1) / perLine); }

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string numberCell(const SheetNumber& number, SheetField field) {
  return "<td class=\"n\">" + htmlText(printedNumber(number, field)) + "</td>";
}

// Attributes with their modifiers, then armour, move, weight and range.
std::string statsTable(const Sheet& sheet) {
  std::string html = "<table class=\"stats\">";
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    const SheetAttribute& attribute = sheet.attributes[i];
    html += "<tr><th>" + std::string(attribute.name) + "</th>" + numberCell(attribute.value, attributeField(i)) +
            numberCell(attribute.modifier, SheetField::attributeModifier) + "</tr>";
  }
  html += "<tr><th>Armour</th>";
  html += sheet.hasArmour ? numberCell(sheet.armour, SheetField::armour) : "<td class=\"n\">No Armor</td>";
  html += "</tr><tr><th>Move</th>" + numberCell(sheet.move, SheetField::move) + "</tr><tr><th>Weight</th><td class=\"n\">" +
          htmlText(plainNumber(sheet.weight.shown)) + ' ' + std::string(sheet.weightUnit) +
          "</td></tr><tr><th>Range</th><td>" + htmlText(sheet.range) + "</td></tr></table>";
  return html;
}

std::string hitLocationsTable(const Sheet& sheet) {
  std::string html = "<table class=\"locations\"><tr><th>Roll</th><th>Location</th><th class=\"n\">To hit</th>"
                     "<th class=\"n\">Points</th></tr>";
  for (const SheetHitLocation& location : sheet.hitLocations) {
    html += "<tr><td>" + htmlText(std::string(location.rolls)) + "</td><td>" +
            htmlText(std::string(location.location)) + "</td>" + numberCell(location.penalty, SheetField::penalty) +
            numberCell(location.points, SheetField::points) + "</tr>";
  }
  return html + "</table>";
}

// A box to tick per mark, named as the web sheet names them ("minor wound 3
// of 9"), blank-separated so that a long row wraps.
std::string woundTrack(const Sheet& sheet) {
  std::string html = "<table class=\"track\">";
  for (const SheetWoundRow& wound : sheet.wounds) {
    const std::string name = lowerCase(woundRowLabel(wound.kind)) + " wound ";
    const std::size_t count = woundBoxCount(wound.marks.shown);
    const std::string total = " of " + std::to_string(count);
    html += "<tr><th>" + std::string(woundRowLabel(wound.kind)) + "</th>" + numberCell(wound.marks, SheetField::woundMarks) + "<td class=\"boxes\">";
    for (std::size_t mark = 1; mark <= count; ++mark) {
      if (mark > 1) html += ' ';
      html += "<span role=\"img\" aria-label=\"" + name + std::to_string(mark) + total + "\">\u2610</span>";
    }
    html += "</td></tr>";
  }
  return html + "</table>";
}

std::string attackTable(const Sheet& sheet) {
  std::string html = "<table class=\"attack\"><tr><th>" + plainNumber(sheet.attackDice) + "D6</th>";
  for (const SheetAttackRoll& roll : sheet.attackRolls) html += "<th class=\"n\">" + plainNumber(roll.roll) + "</th>";
  html += "</tr><tr><td>" + htmlText(sheet.attackLabel) + "</td>";
  const SheetField damage = damageField(sheet.attackDice);
  for (const SheetAttackRoll& roll : sheet.attackRolls) html += numberCell(roll.damage, damage);
  return html + "</tr></table>";
}

std::string effectsLine(const Sheet& sheet) {
  std::string line;
  for (const std::string& effect : group_lines::effects(sheet)) line += (line.empty() ? "" : ", ") + effect;
  return line;
}

// The animal's line, or the skills; then the abilities.
std::string animalLine(const AnimalDetails& animal) {
  return htmlText(animal.type) + ' ' + htmlText(animal.subtype) + ", " +
         htmlText(movementName(animal)) + "; " + htmlText(animal.social) + "; encounter " +
         plainNumber(animal.encounterNumber) + "- in " + htmlText(animal.habitat);
}

std::size_t animalLineBytes(const AnimalDetails& animal) {
  return animal.type.size() + animal.subtype.size() + movementName(animal).size() + animal.social.size() +
         animal.habitat.size() + 24;
}

std::string footerText(const Sheet& sheet, std::optional<int> seed) {
  std::string text = originText(sheet);
  if (text.empty()) text = "Profile " + sheet.profileCode;
  if (seed) text += " \u00b7 seed " + std::to_string(*seed);
  return text;
}

}  // namespace

std::size_t cardDescriptionRoom(const Sheet& sheet, const CardOptions& options) {
  double used = kTitleLineMm * static_cast<double>(cardLinesOf(sheet.title.size(), kTitleLineBytes)) + kParagraphMm;
  if (!options.subtitle.empty()) used += kTextLineMm;
  used += kTextLineMm + kParagraphMm;  // mode and melee level
  used += kTableRowMm * 11 + kParagraphMm;  // the hit locations beside the stats
  for (const SheetWoundRow& wound : sheet.wounds) {
    used += kTableRowMm + kTextLineMm * static_cast<double>(cardLinesOf(woundBoxCount(wound.marks.shown), kBoxesPerLine) - 1);
  }
  used += kParagraphMm + kTextLineMm * static_cast<double>(cardLinesOf(effectsLine(sheet).size() + 16, kLineBytes));
  used += kTableRowMm * (sheet.attackLabel.size() > kAttackLabelBytes ? 3 : 2) + kParagraphMm;
  if (sheet.animal) {
    used += kTextLineMm * static_cast<double>(cardLinesOf(animalLineBytes(*sheet.animal), kLineBytes)) + kParagraphMm;
  } else if (!sheet.skills.empty()) {
    used += kTextLineMm * static_cast<double>(cardLinesOf(sheet.skills.size() + 8, kLineBytes)) + kParagraphMm;
  }
  if (!sheet.abilities.empty()) {
    used += kTextLineMm * static_cast<double>(cardLinesOf(sheet.abilities.size() + 11, kLineBytes)) + kParagraphMm;
  }
  // The footer's two lines at most, and the line that says a description is cut.
  used += kTextLineMm * 3 + kParagraphMm * 2;
  const double left = cardInnerHeightMm(options.paper) - used;
  if (left < kTextLineMm) return 0;
  return static_cast<std::size_t>(left / kTextLineMm) * kDescriptionLineBytes;
}

CardDescription cardDescription(std::string_view description, std::size_t room) {
  if (description.size() <= room) return {std::string(description), false};
  // Three bytes for the ellipsis, which is one character on the page.
  const std::size_t keep = room > 3 ? room - 3 : 0;
  std::size_t cut = description.rfind(' ', keep);
  if (cut == std::string_view::npos) {
    // One long word: cut inside it, but never inside a UTF-8 character.
    cut = keep;
    while (cut > 0 && (static_cast<unsigned char>(description[cut]) & 0xC0) == 0x80) --cut;
  }
  while (cut > 0 && description[cut - 1] == ' ') --cut;
  return {std::string(description.substr(0, cut)), true};
}

std::string htmlCard(const Sheet& sheet, const CardOptions& options, std::string_view cellClasses) {
  std::string html = "<article class=\"cell card";
  if (!cellClasses.empty()) html += " " + std::string(cellClasses);
  html += "\"";
  if (!options.anchor.empty()) html += " id=\"" + options.anchor + "\"";
  html += "><h2>" + htmlText(sheet.title) + "</h2>";
  if (!options.subtitle.empty()) html += "<p>" + htmlText(options.subtitle) + "</p>";
  html += "<p>Mode " + htmlText(sheet.modeLetter) + ", melee level " + plainNumber(sheet.trailer.meleeLevel.value) +
          "</p><div class=\"duo\">" + statsTable(sheet) + hitLocationsTable(sheet) + "</div>" + woundTrack(sheet);
  html += "<p><b>Wounds (1D6):</b> " + htmlText(effectsLine(sheet)) + "</p>" + attackTable(sheet);
  if (sheet.animal) {
    html += "<p>" + animalLine(*sheet.animal) + "</p>";
  } else if (!sheet.skills.empty()) {
    html += "<p><b>Skills:</b> " + htmlText(sheet.skills) + "</p>";
  }
  if (!sheet.abilities.empty()) html += "<p><b>Abilities:</b> " + htmlText(sheet.abilities) + "</p>";
  if (!sheet.description.empty()) {
    const CardDescription description = cardDescription(sheet.description, cardDescriptionRoom(sheet, options));
    html += "<p class=\"description\">" + htmlText(description.text);
    html += description.cut ? "\u2026</p><p class=\"cut\">Description cut; the full text is on the sheet.</p>" : "</p>";
  }
  return html + "<footer>" + htmlText(footerText(sheet, options.seed)) + "</footer></article>\n";
}

}  // namespace bestiary
