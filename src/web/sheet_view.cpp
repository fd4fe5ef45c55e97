#include "web/sheet_view.h"

#include <cctype>

#include "formats/html_sheet.h"
#include "formats/plain_number.h"
#include "formats/wound_effect_rows.h"

namespace bestiary::web {

namespace {

std::string printed(const SheetNumber& number, SheetField field) { return htmlText(printedNumber(number, field)); }

std::string numberCell(const std::string& html) { return "<td class=\"n\">" + html + "</td>"; }
std::string rowHeading(const std::string& html) { return "<th scope=\"row\">" + html + "</th>"; }

std::string columnHeadings(std::initializer_list<const char*> headings, std::size_t numbersFrom) {
  std::string html = "<thead><tr>";
  std::size_t at = 0;
  for (const char* heading : headings) {
    html += std::string(at++ >= numbersFrom ? "<th scope=\"col\" class=\"n\">" : "<th scope=\"col\">") + heading + "</th>";
  }
  return html + "</tr></thead>";
}

// A wide table scrolls inside its own box, which the keyboard can reach.
std::string scrollBox(const std::string& label, const std::string& table) {
  return "<div class=\"scroll\" tabindex=\"0\" role=\"region\" aria-label=\"" + label + "\">" + table + "</div>";
}

std::string attributes(const Sheet& sheet) {
  std::string html = "<table class=\"attributes\"><caption>Attributes</caption>" +
                     columnHeadings({"Attribute", "Value", "Modifier"}, 1) + "<tbody>";
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    const SheetAttribute& attribute = sheet.attributes[i];
    html += "<tr>" + rowHeading(std::string(attribute.name)) + numberCell(printed(attribute.value, attributeField(i))) +
            numberCell(printed(attribute.modifier, SheetField::attributeModifier)) + "</tr>";
  }
  html += "</tbody></table><table class=\"build\"><caption>Build</caption><tbody>";
  html += "<tr>" + rowHeading("Armour") + numberCell(sheet.hasArmour ? printed(sheet.armour, SheetField::armour) : "No Armor") + "</tr>";
  html += "<tr>" + rowHeading("Move") + numberCell(printed(sheet.move, SheetField::move)) + "</tr>";
  html += "<tr>" + rowHeading("Weight") + numberCell(htmlText(weightText(sheet.weight.shown, sheet.weightUnit))) + "</tr>";
  html += "<tr>" + rowHeading("Range") + "<td>" + htmlText(sheet.range) + "</td></tr>";
  return html + "</tbody></table>";
}

std::string hitLocations(const Sheet& sheet) {
  std::string html = "<table><caption>Hit locations (" + std::string(bodyPlanName(sheet.bodyPlan)) + ", 3D6)</caption>" +
                     columnHeadings({"Roll", "Location", "To hit", "Points"}, 2) + "<tbody>";
  for (const SheetHitLocation& location : sheet.hitLocations) {
    html += "<tr><td>" + htmlText(std::string(location.rolls)) + "</td>" +
            rowHeading(htmlText(std::string(location.location))) + numberCell(printed(location.penalty, SheetField::penalty)) +
            numberCell(printed(location.points, SheetField::points)) + "</tr>";
  }
  return html + "</tbody></table>";
}

std::string lowerCase(std::string_view label) {
  std::string lower(label);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Only the rows the play sheet shows; each box named for a screen reader.
std::string wounds(const Sheet& sheet) {
  std::string html = "<table class=\"wounds\"><caption>Wounds</caption>"
                     "<thead><tr><th scope=\"col\">Wound</th><th scope=\"col\" class=\"n\">Marks</th><th scope=\"col\">Boxes</th></tr></thead><tbody>";
  for (const SheetWoundRow& wound : sheet.wounds) {
    const std::string name = lowerCase(woundRowLabel(wound.kind));
    const std::string total = plainNumber(wound.marks.shown);
    std::string boxes;
    for (int mark = 1; static_cast<float>(mark) <= wound.marks.shown; ++mark) {
      boxes.append("<span class=\"box\" role=\"img\" aria-label=\"").append(name).append(" wound ");
      boxes.append(std::to_string(mark)).append(" of ").append(total).append("\">\u2610</span> ");
    }
    html += "<tr>" + rowHeading(htmlText(std::string(woundRowLabel(wound.kind)))) + numberCell(printed(wound.marks, SheetField::woundMarks)) +
            "<td class=\"boxes\">" + boxes + "</td></tr>";
  }
  return html + "</tbody></table>";
}

std::string woundEffects(const Sheet& sheet) {
  std::string html = "<table class=\"effects\"><caption>Wound effects (1D6 location)</caption><thead><tr>";
  for (const char* heading : kWoundEffectHeadings) html += "<th scope=\"col\">" + std::string(heading) + "</th>";
  html += "</tr></thead><tbody>";
  for (const WoundEffectRow& row : woundEffectRows(sheet.woundEffects)) {
    html += "<tr>" + rowHeading(htmlText(row[0]));
    for (std::size_t i = 1; i < row.size(); ++i) html += "<td>" + htmlText(row[i]) + "</td>";
    html += "</tr>";
  }
  return scrollBox("Wound effects", html + "</tbody></table>");
}

std::string attacks(const Sheet& sheet) {
  std::string heading = "<thead><tr><th scope=\"col\">" + plainNumber(sheet.attackDice) + "D6</th>";
  std::string damage = "<tbody><tr>" + rowHeading(htmlText(sheet.attackLabel));
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    heading += "<th scope=\"col\" class=\"n\">" + plainNumber(roll.roll) + "</th>";
    damage += numberCell(printed(roll.damage, damageField(sheet.attackDice)));
  }
  return scrollBox("Attacks", "<table class=\"attacks\"><caption>Attacks: damage by roll</caption>" + heading +
                                  "</tr></thead>" + damage + "</tr></tbody></table>");
}

}  // namespace

std::string sheetView(const Sheet& sheet) {
  std::string html = "<article class=\"view\"><h1>" + htmlText(sheet.title) + "</h1>";
  html += "<p class=\"lead\">Mode " + htmlText(sheet.modeLetter) + ", melee level " +
          plainNumber(sheet.trailer.meleeLevel.value) + "</p>";
  html += "<div class=\"panes\"><div class=\"pane\">" + attributes(sheet) + "</div><div class=\"pane\">" +
          wounds(sheet) + "</div><div class=\"pane\">" + hitLocations(sheet) + "</div><div class=\"pane\">" +
          attacks(sheet) + "</div><div class=\"pane wide\">" + woundEffects(sheet) + "</div></div>";
  if (sheet.animal) {
    const AnimalDetails& animal = *sheet.animal;
    html += "<p><b>" + htmlText(animal.type) + " " + htmlText(animal.subtype) + "</b>, " +
            htmlText(animal.movement.empty() ? std::string("walker") : animal.movement) + "; " + htmlText(animal.social) +
            "; encounter " + plainNumber(animal.encounterNumber) + "- in " + htmlText(animal.habitat) + "</p>";
  } else if (!sheet.skills.empty()) {
    html += "<p><b>Skills:</b> " + htmlText(sheet.skills) + "</p>";
  }
  if (!sheet.abilities.empty()) html += "<p><b>Abilities:</b> " + htmlText(sheet.abilities) + "</p>";
  if (!sheet.description.empty()) {
    html += "<h2>Description</h2><p class=\"description\">" + htmlText(sheet.description) + "</p>";
  }
  return html + "</article>\n";
}

}  // namespace bestiary::web
