/*
 * Builds the markup for one wound row: the label, lowercased and then escaped, names both the
 * group and each box, while the shown mark count sets how many boxes there are.
 */
#include "web/wound_marks.h"

#include <cctype>

#include "formats/html_sheet.h"
#include "formats/plain_number.h"
#include "formats/wound_boxes.h"

namespace bestiary::web {

namespace {

std::string lowerCase(std::string_view label) {
  std::string lower(label);
  // The unsigned char cast matters: std::tolower is undefined for negative values other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::string woundBoxes(const SheetWoundRow& wound) {
  const std::string name = htmlText(lowerCase(woundRowLabel(wound.kind)));
  const std::string total = plainNumber(wound.marks.shown);
  const std::size_t count = woundBoxCount(wound.marks.shown);
  std::string html = "<span class=\"ticks\" role=\"group\" aria-label=\"" + name + " wounds\">";
  // Counts from 1 for the spoken label; a count of 0 leaves an empty group.
  for (std::size_t mark = 1; mark <= count; ++mark) {
    html.append("<input type=\"checkbox\" class=\"tick\" disabled aria-label=\"").append(name).append(" wound ");
    html.append(std::to_string(mark)).append(" of ").append(total).append("\">");
  }
  return html + "</span>";
}

}  // namespace bestiary::web
