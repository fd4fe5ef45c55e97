/*
 * Writes the group as one Markdown document: title, origin, optional note and command, the shared
 * parts taken from the first individual, then a section for each individual. Whether the group
 * shares its to-hit modifiers is settled once and passed to both halves, which print them either
 * in the location table or beside the points. Sheet texts are escaped as they are added, because
 * the group_lines helpers return them plain.
 */
#include "formats/markdown_sheet.h"
#include "formats/markdown_table_row.h"
#include "formats/plain_number.h"
#include "formats/sheet_group.h"
#include "formats/wound_effect_rows.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

// Escapes item by item, so the commas between them stay as they are.
std::string groupEscapedList(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + markdownEscaped(item);
  return text;
}

// Columns from firstNumber on, counted from zero, are right-aligned: (3, 2) gives "| --- | --- |
// ---: |". With firstNumber equal to columns, none is.
std::string groupDelimiter(std::size_t columns, std::size_t firstNumber) {
  std::string line = "|";
  for (std::size_t i = 0; i < columns; ++i) line += i >= firstNumber ? " ---: |" : " --- |";
  return line + "\n";
}

std::string markdownSharedParts(const Sheet& sheet, bool penalties) {
  std::string md = markdownEscaped(group_lines::kind(sheet)) + ".\n\n";
  md += "## Hit locations (" + std::string(bodyPlanName(sheet.bodyPlan)) + ", 3D6)\n\n";
  // The delimiter row must have as many cells as the heading row, or GitHub Markdown does not read
  // the lines as a table; hence the two pairs.
  md += penalties ? markdownTableRow({"Roll", "Location", "To hit"}) + groupDelimiter(3, 2)
                   : markdownTableRow({"Roll", "Location"}) + groupDelimiter(2, 2);
  for (const SheetHitLocation& location : sheet.hitLocations) {
    std::vector<std::string> cells = {markdownEscaped(std::string(location.rolls)),
                                      markdownEscaped(std::string(location.location))};
    if (penalties) cells.push_back(markdownEscaped(printedNumber(location.penalty, SheetField::penalty)));
    md += markdownTableRow(cells);
  }
  // The opening newline leaves a blank line that closes the table above.
  md += "\n## Wound effects (1D6 location)\n\nEach individual's thresholds and speeds are in its part.\n\n";
  md += markdownTableRow({kWoundEffectHeadings.begin(), kWoundEffectHeadings.end()}) +
        groupDelimiter(kWoundEffectHeadings.size(), kWoundEffectHeadings.size());
  for (const WoundEffectRow& row : woundEffectTexts()) {
    std::vector<std::string> cells;
    for (const std::string& effect : row) cells.push_back(markdownEscaped(effect));
    md += markdownTableRow(cells);
  }
  md += "\n## Attacks\n\n" + markdownEscaped(sheet.attackLabel) + ", damage by dice total in each individual's part.\n\n";
  if (sheet.animal) md += "**Behaviour:** " + markdownEscaped(sheet.animal->behaviour) + "\n\n";
  // Skills are left out for a sheet with animal data, which has its behaviour printed instead.
  if (!sheet.animal && !sheet.skills.empty()) md += "**Skills:** " + markdownEscaped(sheet.skills) + "\n\n";
  if (!sheet.abilities.empty()) md += "**Abilities:** " + markdownEscaped(sheet.abilities) + "\n\n";
  if (!sheet.description.empty()) md += "## Description\n\n" + markdownEscaped(sheet.description) + "\n\n";
  return md;
}

std::string markdownIndividual(const Sheet& sheet, std::size_t index, bool penalties) {
  std::string md = "## " + markdownEscaped(group_lines::heading(sheet, index)) + "\n\n";
  md += "- " + groupEscapedList(group_lines::attributes(sheet)) + "\n";
  // The negated flag adds the modifiers to the points just when the shared table lacks them.
  md += (penalties ? "- Points: " : "- Points (to hit): ") + groupEscapedList(group_lines::points(sheet, !penalties)) + "\n";
  md += "- Wounds: " + groupEscapedList(group_lines::effects(sheet)) + "\n";
  md += "- Damage: " + groupEscapedList(group_lines::damage(sheet)) + "\n";
  for (const SheetWoundRow& wound : sheet.wounds) {
    std::string boxes;
    // Counts up to the shown value, so zero or less gives no box and the line ends after the
    // colon.
    for (float mark = 0; mark < wound.marks.shown; ++mark) boxes += "\u2610";
    md += "- " + std::string(woundRowLabel(wound.kind)) + " " + markdownEscaped(printedNumber(wound.marks, SheetField::woundMarks)) + ": " + boxes + "\n";
  }
  // The blank line ends the list before the next individual's heading.
  return md + "- Notes:\n\n";
}

}  // namespace

std::string groupMarkdown(const SheetGroup& group) {
  const bool penalties = group_lines::sharesPenalties(group);
  std::string md = "# " + markdownEscaped(group_lines::title(group)) + "\n\n";
  md += markdownEscaped(group_lines::origin(group)) + "\n\n";
  if (!group.note.empty()) md += markdownEscaped(group.note) + "\n\n";
  // The command is not escaped: inside a code span a backslash would be printed as it is.
  if (!group.rollAgain.empty()) md += "`" + group.rollAgain + "`\n\n";
  md += markdownSharedParts(group.individuals.front(), penalties);
  for (std::size_t i = 0; i < group.individuals.size(); ++i) md += markdownIndividual(group.individuals[i], i, penalties);
  return md;
}

}  // namespace bestiary
