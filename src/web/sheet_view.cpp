/*
 * Writes a sheet as HTML to be read on the screen, appending to the string it is given.
 * appendSheetView sets the order: heading, five panes, notes and the folded legend. One helper
 * fills each pane and closes what it opens, while the boxes around the panes belong to
 * appendSheetView. The sheet is only read, so it can be written out again in another form
 * afterwards.
 */
#include "web/sheet_view.h"

#include <cctype>
#include <charconv>

#include "formats/html_sheet.h"
#include "formats/plain_number.h"
#include "formats/sheet_legend.h"
#include "formats/wound_effect_rows.h"
#include "web/wound_marks.h"

namespace bestiary::web {

namespace {

// The view is written straight into the page: constant markup appended as
// it stands, every text escaped on its way in.

// Digits, sign, point and blanks: nothing to escape.
void appendNumberCell(std::string& html, const SheetNumber& number, SheetField field) {
  html += "<td class=\"n\">";
  appendPrintedNumber(html, number, field);
  html += "</td>";
}

void appendRowHeading(std::string& html, std::string_view escaped) {
  // The text goes in as it stands, so it must already be fit for HTML.
  html.append("<th scope=\"row\">").append(escaped).append("</th>");
}

void appendColumnHeadings(std::string& html, std::initializer_list<std::string_view> headings,
                          std::size_t numbersFrom) {
  html += "<thead><tr>";
  std::size_t at = 0;
  for (const std::string_view heading : headings) {
    // Headings from index numbersFrom on get the class n that appendNumberCell gives its cells, so
    // a heading is styled like its numbers. With 1, Attribute stays plain while Value and Modifier
    // get it.
    html.append(at++ >= numbersFrom ? "<th scope=\"col\" class=\"n\">" : "<th scope=\"col\">").append(heading);
    html += "</th>";
  }
  html += "</tr></thead>";
}

// A wide table scrolls inside its own box, which the keyboard can reach.
void openScrollBox(std::string& html, std::string_view label) {
  // Leaves the box open: the caller closes the div after its table. The label is not escaped, so
  // it should be fixed wording, as in the calls here.
  html.append("<div class=\"scroll\" tabindex=\"0\" role=\"region\" aria-label=\"").append(label).append("\">");
}

void appendAttributes(std::string& html, const Sheet& sheet) {
  html += "<table class=\"attributes\"><caption>Attributes</caption>";
  appendColumnHeadings(html, {"Attribute", "Value", "Modifier"}, 1);
  html += "<tbody>";
  // Goes by index because attributeField picks the field by position, so the order of
  // sheet.attributes matters.
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    const SheetAttribute& attribute = sheet.attributes[i];
    html += "<tr>";
    appendRowHeading(html, attribute.name);
    appendNumberCell(html, attribute.value, attributeField(i));
    appendNumberCell(html, attribute.modifier, SheetField::attributeModifier);
    html += "</tr>";
  }
  html += "</tbody></table><table class=\"build\"><caption>Build</caption><tbody><tr><th scope=\"row\">Armour</th>";
  // Without armour the cell says so in words and sheet.armour is not read.
  if (sheet.hasArmour) {
    appendNumberCell(html, sheet.armour, SheetField::armour);
  } else {
    html += "<td class=\"n\">No Armor</td>";
  }
  html += "</tr><tr><th scope=\"row\">Move</th>";
  appendNumberCell(html, sheet.move, SheetField::move);
  html += "</tr><tr><th scope=\"row\">Weight</th><td class=\"n\">";
  // The weight comes with its unit as one text, so it is escaped like text and does not go through
  // appendNumberCell.
  appendHtmlEscaped(html, weightText(sheet.weight.shown, sheet.weightUnit));
  html += "</td></tr><tr><th scope=\"row\">Range</th><td>";
  appendHtmlEscaped(html, sheet.range);
  html += "</td></tr></tbody></table>";
}

void appendHitLocations(std::string& html, const Sheet& sheet) {
  html.append("<table><caption>Hit locations (").append(bodyPlanName(sheet.bodyPlan)).append(", 3D6)</caption>");
  // The 2 matches the cells below: rolls and location are text, penalty and points are numbers.
  appendColumnHeadings(html, {"Roll", "Location", "To hit", "Points"}, 2);
  html += "<tbody>";
  for (const SheetHitLocation& location : sheet.hitLocations) {
    html += "<tr><td>";
    appendHtmlEscaped(html, location.rolls);
    // The location is the row's heading although it stands second, so a screen reader names the
    // row by it and not by the roll.
    html += "</td><th scope=\"row\">";
    appendHtmlEscaped(html, location.location);
    html += "</th>";
    appendNumberCell(html, location.penalty, SheetField::penalty);
    appendNumberCell(html, location.points, SheetField::points);
    html += "</tr>";
  }
  html += "</tbody></table>";
}

// Only the rows the play sheet shows; each box a control to tick.
void appendWounds(std::string& html, const Sheet& sheet) {
  html += "<table class=\"wounds\"><caption>Wounds</caption><thead><tr><th scope=\"col\">Wound</th>"
          "<th scope=\"col\" class=\"n\">Marks</th><th scope=\"col\">Boxes</th></tr></thead><tbody>";
  for (const SheetWoundRow& wound : sheet.wounds) {
    html += "<tr><th scope=\"row\">";
    appendHtmlEscaped(html, woundRowLabel(wound.kind));
    html += "</th>";
    appendNumberCell(html, wound.marks, SheetField::woundMarks);
    html += "<td class=\"boxes\">";
    // woundBoxes returns finished markup; escaping it would show its tags as text.
    html += woundBoxes(wound);
    html += "</td></tr>";
  }
  html += "</tbody></table>";
}

void appendWoundEffects(std::string& html, const Sheet& sheet) {
  openScrollBox(html, "Wound effects");
  html += "<table class=\"effects\"><caption>Wound effects (1D6 location)</caption><thead><tr>";
  // There must be as many headings as a row has texts, or the columns no longer line up.
  for (const char* heading : kWoundEffectHeadings) html.append("<th scope=\"col\">").append(heading).append("</th>");
  html += "</tr></thead><tbody>";
  for (const WoundEffectRow& row : woundEffectRows(sheet.woundEffects)) {
    html += "<tr><th scope=\"row\">";
    appendHtmlEscaped(html, row[0]);
    html += "</th>";
    // Starts at 1 because row[0] is already written as the row's heading.
    for (std::size_t i = 1; i < row.size(); ++i) {
      html += "<td>";
      appendHtmlEscaped(html, row[i]);
      html += "</td>";
    }
    html += "</tr>";
  }
  html += "</tbody></table></div>";
}

void appendAttacks(std::string& html, const Sheet& sheet) {
  openScrollBox(html, "Attacks");
  html += "<table class=\"attacks\"><caption>Attacks: damage by roll</caption><thead><tr><th scope=\"col\">";
  // The corner cell names the dice: 2 attack dice read "2D6".
  appendPlainNumber(html, sheet.attackDice);
  html += "D6</th>";
  // The damage cells below walk the same attackRolls in the same order, which keeps each damage
  // under its roll.
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    html += "<th scope=\"col\" class=\"n\">";
    appendPlainNumber(html, roll.roll);
    html += "</th>";
  }
  html += "</tr></thead><tbody><tr><th scope=\"row\">";
  appendHtmlEscaped(html, sheet.attackLabel);
  html += "</th>";
  // Depends on the number of dice and not on the single roll, so it is worked out once for the
  // row.
  const SheetField damage = damageField(sheet.attackDice);
  for (const SheetAttackRoll& roll : sheet.attackRolls) appendNumberCell(html, roll.damage, damage);
  html += "</tr></tbody></table></div>";
}

}  // namespace

void appendSheetView(std::string& html, const Sheet& sheet) {
  html += "<article class=\"view\"><h1>";
  appendHtmlEscaped(html, sheet.title);
  html += "</h1><p class=\"lead\">Mode ";
  appendHtmlEscaped(html, sheet.modeLetter);
  html += ", melee level ";
  appendPlainNumber(html, sheet.trailer.meleeLevel.value);
  html += "</p><div class=\"panes\"><div class=\"pane\">";
  // The markup between these calls closes one pane and opens the next. A pane moved elsewhere has
  // to take its class along, as only the last one is wide.
  appendAttributes(html, sheet);
  html += "</div><div class=\"pane\">";
  appendWounds(html, sheet);
  html += "</div><div class=\"pane\">";
  appendHitLocations(html, sheet);
  html += "</div><div class=\"pane\">";
  appendAttacks(html, sheet);
  html += "</div><div class=\"pane wide\">";
  appendWoundEffects(html, sheet);
  html += "</div></div>";
  appendHtmlNotes(html, sheet);
  // The legend's own words, folded away until asked for.
  html += "<details class=\"legend-view\"><summary>How to read this sheet</summary>";
  // The legend comes as finished markup and is appended unescaped.
  html.append(htmlSheetLegend()).append("</details>");
  html += "</article>\n";
}

std::string sheetView(const Sheet& sheet) {
  // Gives the same markup as appendSheetView, for a caller that has no page string to append to.
  std::string html;
  appendSheetView(html, sheet);
  return html;
}

}  // namespace bestiary::web
