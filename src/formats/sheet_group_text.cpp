/*
 * Lays the group out as plain text for 80 columns: a head, the shared parts taken from the first
 * individual, then a block under a dashed rule for each individual. groupWrapped breaks the lists
 * into lines, and also longer prose once groupWordsOf has cut it into words. The head, attack and
 * behaviour lines are not wrapped and keep whatever length they have.
 */
#include <algorithm>

#include "formats/plain_number.h"
#include "formats/sheet_group.h"
#include "formats/wound_effect_rows.h"

namespace bestiary {

namespace {

constexpr std::size_t kGroupColumns = 80;

// Columns a UTF-8 text takes: one a character.
std::size_t groupWidth(const std::string& text) {
  std::size_t width = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx; leaving them out counts a character of
  // several bytes once.
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return width;
}

// Items after a label, separated, wrapped at 80 columns with the following
// lines indented under the first item; an item never breaks.
std::string groupWrapped(const std::string& label, const std::vector<std::string>& items, const std::string& separator,
                    std::size_t indent) {
  std::string text = label;
  // Pads the label to the indent, or to one space past its end if that is further, so the label is
  // never cut and the first item never touches it. An empty label needs no space.
  text.resize(std::max(indent, label.empty() ? 0 : label.size() + 1), ' ');
  std::size_t width = groupWidth(text);
  // The separator without its trailing spaces: ", " gives ",". For " " the search returns npos,
  // and npos + 1 is 0, so nothing is left.
  const std::string lineEnd = separator.substr(0, separator.find_last_not_of(' ') + 1);
  bool first = true;
  for (const std::string& item : items) {
    const std::string piece = first ? item : separator + item;
    // Room is kept for the separator that ends a line when the next item wraps.
    if (!first && width + groupWidth(piece) + lineEnd.size() > kGroupColumns) {
      // With ", " and 70 columns used, an item of 7 stays on the line (70 + 9 + 1 = 80) and one of
      // 8 comes here. An item too wide for a whole line overruns it.
      text += lineEnd + "\n" + std::string(indent, ' ') + item;
      width = indent + groupWidth(item);
    } else {
      text += piece;
      width += groupWidth(piece);
    }
    first = false;
  }
  return text + "\n";
}

// Runs of spaces and newlines give no empty words, so line breaks in the text are lost when it is
// wrapped anew.
std::vector<std::string> groupWordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string textSharedParts(const Sheet& sheet, bool penalties) {
  std::string text = group_lines::kind(sheet) + "\n\n";
  std::vector<std::string> locations;
  for (const SheetHitLocation& location : sheet.hitLocations) {
    locations.push_back(group_lines::place(location) +
                        (penalties ? " (" + printedNumber(location.penalty, SheetField::penalty) + ")" : ""));
  }
  text += groupWrapped("Hit locations (" + std::string(bodyPlanName(sheet.bodyPlan)) + (penalties ? ", 3D6, to hit):" : ", 3D6):"),
                       locations, ", ", 2);
  text += "Wound effects (1D6 location; each individual's numbers below):\n";
  for (const WoundEffectRow& row : woundEffectTexts()) {
    std::vector<std::string> effects;
    // Column 0 names the row and becomes the label, so cells and headings both start at 1.
    for (std::size_t column = 1; column < row.size(); ++column) {
      effects.push_back(std::string(kWoundEffectHeadings[column]) + ": " + row[column]);
    }
    text += groupWrapped("  " + row[0], effects, "; ", 12);
  }
  text += "Attack: " + sheet.attackLabel + ", damage by dice total below\n";
  if (sheet.animal) text += "Behaviour: " + sheet.animal->behaviour + "\n";
  if (!sheet.animal && !sheet.skills.empty()) text += groupWrapped("Skills:", groupWordsOf(sheet.skills), " ", 8);
  if (!sheet.abilities.empty()) text += groupWrapped("Abilities:", groupWordsOf(sheet.abilities), " ", 11);
  if (!sheet.description.empty()) text += "\n" + groupWrapped("", groupWordsOf(sheet.description), " ", 0);
  return text;
}

std::string textIndividual(const Sheet& sheet, std::size_t index, bool penalties) {
  std::string text = std::string(kGroupColumns, '-') + "\n" + group_lines::heading(sheet, index) + "\n";
  text += groupWrapped("", group_lines::attributes(sheet), ", ", 0);
  // The indent is the label's length and a space: 7 + 1 for "Points:", 16 + 1 for "Points (to
  // hit):".
  text += groupWrapped(penalties ? "Points:" : "Points (to hit):", group_lines::points(sheet, !penalties), ", ",
                       penalties ? 8 : 17);
  text += groupWrapped("Wounds:", group_lines::effects(sheet), ", ", 8);
  text += groupWrapped("Damage:", group_lines::damage(sheet), ", ", 8);
  for (const SheetWoundRow& wound : sheet.wounds) {
    std::string label = std::string(woundRowLabel(wound.kind));
    // Eight columns make the numbers line up below each other; resize would also cut a longer
    // label.
    label.resize(8, ' ');
    label += printedNumber(wound.marks, SheetField::woundMarks);
    // Converting a negative float to an unsigned type is undefined, so the value is raised to 0
    // first. The cast drops any fraction.
    const std::vector<std::string> boxes(static_cast<std::size_t>(std::max(0.0f, wound.marks.shown)), "o");
    text += groupWrapped(label, boxes, " ", 12);
  }
  return text + "Notes:\n\n";
}

}  // namespace

std::string groupText(const SheetGroup& group) {
  const bool penalties = group_lines::sharesPenalties(group);
  std::string text = group_lines::title(group) + "\n" + group_lines::origin(group) + "\n";
  if (!group.note.empty()) text += group.note + "\n";
  if (!group.rollAgain.empty()) text += group.rollAgain + "\n";
  text += "\n" + textSharedParts(group.individuals.front(), penalties) + "\n";
  for (std::size_t i = 0; i < group.individuals.size(); ++i) text += textIndividual(group.individuals[i], i, penalties);
  return text;
}

}  // namespace bestiary
