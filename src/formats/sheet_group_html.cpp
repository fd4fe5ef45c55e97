/*
 * Builds one printable page for a group. What the individuals share is taken from the first of
 * them and written once; then each gets a section with its own numbers and wound boxes. One flag,
 * worked out from the whole group, puts the to-hit modifiers either in the shared table or beside
 * each individual's points, so both halves must be given the same value. The group_lines helpers
 * return plain text, which is escaped here.
 */
#include "formats/card_booklet.h"
#include "formats/html_sheet.h"
#include "formats/plain_number.h"
#include "formats/sheet_legend.h"
#include "formats/sheet_group.h"
#include "formats/wound_effect_rows.h"

namespace bestiary {

namespace {

// An individual stays on one page; several share a page where they fit.
constexpr const char* kGroupHtmlStyle =
    "<style>\nsection.individual { break-inside: avoid; page-break-inside: avoid; border-top: 0.4mm solid #000; "
    "margin-top: 2mm; }\nsection.individual h2 { margin-top: 1mm; }\n.notes { border-bottom: 0.3mm solid #000; "
    "height: 6mm; }\n</style>\n";

// The html goes in as it stands, so the caller must escape it first. number sets the class that
// the "To hit" heading also carries.
std::string groupCell(const std::string& html, bool number = false) {
  return number ? "<td class=\"n\">" + html + "</td>" : "<td>" + html + "</td>";
}


// Escapes each item but not the separator; an empty list gives an empty string.
std::string groupListed(const std::vector<std::string>& items) {
  std::string html;
  for (const std::string& item : items) html += (html.empty() ? "" : ", ") + htmlText(item);
  return html;
}

// penalties adds the "To hit" column to the heading and to the rows alike, so that their cell
// counts stay equal.
std::string htmlSharedParts(const Sheet& sheet, bool penalties) {
  std::string html = "<p>" + htmlText(group_lines::kind(sheet)) + "</p>";
  html += "<div class=\"columns\"><div><h2>Hit locations (" + std::string(bodyPlanName(sheet.bodyPlan)) +
          ", 3D6)</h2><table><tr><th>Roll</th><th>Location</th>" + (penalties ? "<th class=\"n\">To hit</th>" : "") +
          "</tr>";
  for (const SheetHitLocation& location : sheet.hitLocations) {
    html += "<tr>" + groupCell(htmlText(std::string(location.rolls))) + groupCell(htmlText(std::string(location.location))) +
            (penalties ? groupCell(htmlText(printedNumber(location.penalty, SheetField::penalty)), true) : "") + "</tr>";
  }
  html += "</table></div><div><h2>Wound effects (1D6 location)</h2><table class=\"effects\"><tr>";
  for (const char* heading : kWoundEffectHeadings) html += "<th>" + std::string(heading) + "</th>";
  html += "</tr>";
  for (const WoundEffectRow& row : woundEffectTexts()) {
    html += "<tr>";
    for (const std::string& effect : row) html += groupCell(htmlText(effect));
    html += "</tr>";
  }
  html += "</table><p>Thresholds and speeds are each individual's.</p></div></div>";
  html += "<p><b>Attack:</b> " + htmlText(sheet.attackLabel) +
          ", damage by dice total in each individual's part.</p>";
  if (sheet.animal) html += "<p><b>Behaviour:</b> " + htmlText(sheet.animal->behaviour) + "</p>";
  // A sheet with animal data shows its behaviour instead, even when it has skills too.
  if (!sheet.animal && !sheet.skills.empty()) html += "<p><b>Skills:</b> " + htmlText(sheet.skills) + "</p>";
  if (!sheet.abilities.empty()) html += "<p><b>Abilities:</b> " + htmlText(sheet.abilities) + "</p>";
  if (!sheet.description.empty()) html += "<p class=\"description\">" + htmlText(sheet.description) + "</p>";
  return html;
}

std::string htmlIndividual(const Sheet& sheet, std::size_t index, bool penalties) {
  std::string html = "<section class=\"individual\"><h2>" + htmlText(group_lines::heading(sheet, index)) + "</h2>";
  html += "<p>" + groupListed(group_lines::attributes(sheet)) + "</p>";
  // The flag is negated for points: modifiers already in the shared table are left out here,
  // otherwise each item carries its own.
  html += (penalties ? "<p><b>Points:</b> " : "<p><b>Points (to hit):</b> ") +
          groupListed(group_lines::points(sheet, !penalties)) + "</p>";
  html += "<p><b>Wounds:</b> " + groupListed(group_lines::effects(sheet)) + "</p>";
  html += "<p><b>Damage:</b> " + groupListed(group_lines::damage(sheet)) + "</p><table>";
  for (const SheetWoundRow& wound : sheet.wounds) {
    std::string boxes;
    // A value of 3 gives three boxes, and zero or less gives none. The space before each box but
    // the first lets a long row break between boxes.
    for (float mark = 0; mark < wound.marks.shown; ++mark) boxes += mark > 0 ? " \u2610" : "\u2610";
    html += "<tr><th>" + std::string(woundRowLabel(wound.kind)) + "</th>" + groupCell(htmlText(printedNumber(wound.marks, SheetField::woundMarks)), true) +
            "<td class=\"boxes\">" + boxes + "</td></tr>";
  }
  return html + "</table><p class=\"notes\">Notes:</p></section>\n";
}

}  // namespace

std::string groupHtml(const SheetGroup& group) {
  // The card layout is a whole document of its own, so nothing below applies to it.
  if (group.layout == Layout::cards) return groupCardsHtml(group);
  const bool penalties = group_lines::sharesPenalties(group);
  std::string html =
      htmlPageHead(group_lines::title(group), group.paper, kGroupHtmlStyle + htmlLegendStyle(group.legend));
  html += "<section class=\"sheet group\"><h1>" + htmlText(group_lines::title(group)) + "</h1>";
  html += "<p>" + htmlText(group_lines::origin(group)) + "</p>";
  if (!group.note.empty()) html += "<p>" + htmlText(group.note) + "</p>";
  // front() relies on the group holding at least one individual.
  html += htmlSharedParts(group.individuals.front(), penalties);
  if (group.legend) html += htmlSheetLegend();
  html += "</section>\n";
  for (std::size_t i = 0; i < group.individuals.size(); ++i) html += htmlIndividual(group.individuals[i], i, penalties);
  if (!group.rollAgain.empty()) {
    html += "<footer class=\"origin\"><code>" + htmlText(group.rollAgain) + "</code></footer>\n";
  }
  return html + htmlPageTail();
}

}  // namespace bestiary
