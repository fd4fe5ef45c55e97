/*
 * Renders creature sheets as HTML, either as sections appended to a string or as a whole streamed
 * page. Each section is written through one TextCursor, which the put helpers share and fill from
 * top to bottom, so the order of their calls is the order on the page. The streamed page takes the
 * same path: HtmlStream adds a head before the sections and a tail after them. Free text from a
 * sheet passes through the escaping helpers, while numbers and fixed markup go in directly. The
 * one piece of state kept between sheets is the wound-effect grid's fixed markup, built on first
 * use.
 */
#include "formats/html_sheet.h"

#include <array>
#include <charconv>
#include <string_view>

#include "formats/animal_movement.h"
#include "formats/document_stream.h"
#include "formats/escape_scan.h"
#include "formats/html_style.h"
#include "formats/plain_number.h"
#include "formats/sheet_legend.h"
#include "formats/sheet_origin_text.h"
#include "formats/wound_boxes.h"
#include "formats/wound_effect_rows.h"
#include "text/blanks_trimmed.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

// The entity that stands for a character in HTML content and attribute
// values; empty for a character that stands for itself.
constexpr std::string_view htmlEntityOf(char c) {
  // These cases have to match the characters HtmlEscapes scans for. A character the scan stops at
  // but this switch doesn't list would vanish from the page, since the callers append the empty
  // result and step past it.
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return {};
  }
}

using HtmlEscapes = EscapeScan<'&', '<', '>', '"', '\''>;

// Appends text escaped for HTML: each run between characters to escape goes
// through appendRun whole. The escaped characters are plain ASCII in UTF-8
// and in code page 437 alike.
template <typename Out, typename AppendRun>
void appendEscapedRuns(Out& html, std::string_view text, AppendRun appendRun) {
  std::size_t run = 0;
  // For "a<b" the scan stops at 1, so "a" and "&lt;" are appended and run becomes 2; the next scan
  // finds nothing and the loop ends with "b" still to write.
  for (std::size_t at = HtmlEscapes::next(text, 0); at < text.size(); at = HtmlEscapes::next(text, run)) {
    appendRun(html, text.substr(run, at - run));
    html += htmlEntityOf(text[at]);
    run = at + 1;
  }
  // The tail after the last escaped character, or the whole text when nothing needed an escape.
  // When the text ends in an escaped character, run equals its size and substr gives an empty
  // view.
  appendRun(html, text.substr(run));
}

// The same walk as appendEscapedRuns, for a cursor. Scanning byte by byte can't split a UTF-8
// character, because the bytes of a multi-byte one are all above the ASCII range.
void putHtmlEscaped(TextCursor& html, std::string_view utf8) {
  std::size_t run = 0;
  for (std::size_t at = HtmlEscapes::next(utf8, 0); at < utf8.size(); at = HtmlEscapes::next(utf8, run)) {
    html.put(utf8.substr(run, at - run));
    html.put(htmlEntityOf(utf8[at]));
    run = at + 1;
  }
  html.put(utf8.substr(run));
}

}  // namespace

void appendHtmlEscaped(std::string& html, std::string_view utf8) {
  appendEscapedRuns(html, utf8, [](std::string& out, std::string_view run) { out.append(run); });
}

// Scans the code page 437 bytes first and converts only the runs between escapes, so the entities
// themselves are never converted.
void appendHtmlOfCp437(std::string& html, std::string_view cp437Text) {
  appendEscapedRuns(html, cp437Text, [](std::string& out, std::string_view run) { appendUtf8Of(out, run); });
}

namespace {

// A sheet number as printed in a cell of its own: digits, sign and point
// need no escape.
void putHtmlNumberCell(TextCursor& html, const SheetNumber& number, const NumericField& field) {
  html.put("<td class=\"n\">");
  putPrintedNumber(html, number, field);
  html.put("</td>");
}

void putHtmlAttributes(TextCursor& html, const Sheet& sheet) {
  html.put("<div class=\"scroll\"><table><tr>");
  for (const SheetAttribute& attribute : sheet.attributes) {
    html.put("<th>");
    html.put(attribute.name);
    html.put("</th><th class=\"n\">mod</th>");
  }
  html.put("</tr><tr>");
  // Walks the attributes in the same order as the heading loop and writes a value and a modifier
  // for each, which keeps every pair of cells under its pair of headings. The index is needed
  // because the value's field depends on the attribute's place.
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    putHtmlNumberCell(html, sheet.attributes[i].value, sheetField(attributeField(i)));
    putHtmlNumberCell(html, sheet.attributes[i].modifier, sheetField(SheetField::attributeModifier));
  }
  html.put("</tr></table></div><div class=\"scroll\"><table><tr><th>Armour</th><th>Move</th><th>Weight</th>"
           "<th>Range</th></tr><tr>");
  if (sheet.hasArmour) {
    putHtmlNumberCell(html, sheet.armour, sheetField(SheetField::armour));
  } else {
    // Words take the number's place, so that the row still has four cells under its four headings.
    html.put("<td class=\"n\">No Armor</td>");
  }
  putHtmlNumberCell(html, sheet.move, sheetField(SheetField::move));
  html.put("<td class=\"n\">");
  putPlainNumber(html, sheet.weight.shown);
  html.put(' ');
  html.put(sheet.weightUnit);
  html.put("</td><td>");
  putHtmlEscaped(html, sheet.range);
  html.put("</td></tr></table></div>");
}

void putHtmlHitLocations(TextCursor& html, const Sheet& sheet) {
  html.put("<h2>Hit locations (");
  html.put(bodyPlanName(sheet.bodyPlan));
  html.put(", 3D6)</h2><table><tr><th>Roll</th><th>Location</th><th class=\"n\">To hit</th>"
           "<th class=\"n\">Points</th></tr>");
  const NumericField& penalty = sheetField(SheetField::penalty);
  const NumericField& points = sheetField(SheetField::points);
  for (const SheetHitLocation& location : sheet.hitLocations) {
    html.put("<tr><td>");
    putHtmlEscaped(html, location.rolls);
    html.put("</td><td>");
    putHtmlEscaped(html, location.location);
    html.put("</td>");
    putHtmlNumberCell(html, location.penalty, penalty);
    putHtmlNumberCell(html, location.points, points);
    html.put("</tr>");
  }
  html.put("</table>");
}

// One box to tick for every mark the sheet's wound row shows.
void putHtmlWoundTrack(TextCursor& html, const Sheet& sheet) {
  html.put("<h2>Wounds</h2><table>");
  const NumericField& marks = sheetField(SheetField::woundMarks);
  for (const SheetWoundRow& wound : sheet.wounds) {
    html.put("<tr><th>");
    html.put(woundRowLabel(wound.kind));
    html.put("</th>");
    putHtmlNumberCell(html, wound.marks, marks);
    html.put("<td class=\"boxes\">");
    // Spaced so that a long row wraps inside its cell.
    const std::size_t boxes = woundBoxCount(wound.marks.shown);
    // The first box has no space before it; a row with no marks keeps an empty cell.
    if (boxes > 0) html.put("\u2610");
    // The remaining boxes come in pieces of 4 bytes, which is a space and the three UTF-8 bytes of
    // the box: 9 marks give one box above and 8 pieces here. The test also keeps the unsigned
    // boxes - 1 from wrapping round at zero.
    if (boxes > 1) putPieces(html, kSpacedBoxRun, 4, boxes - 1);
    html.put("</td></tr>");
  }
  html.put("</table>");
}

// The grid's heading row and its rows' runs, made once.
struct HtmlWoundEffects {
  std::string head;
  // The markup between the numbers: run i goes before number i, and the last run closes the table,
  // so there must be one run more than there are numbers.
  WoundEffectRuns rows;
};

const HtmlWoundEffects& htmlWoundEffects() {
  // A local static is initialised once even when several threads arrive together, and it is const
  // afterwards, so all sheets can read it.
  static const HtmlWoundEffects grid = [] {
    HtmlWoundEffects made;
    made.head = "<h2>Wound effects (1D6 location)</h2><div class=\"scroll\"><table class=\"effects\"><tr>";
    for (const char* heading : kWoundEffectHeadings) made.head.append("<th>").append(heading).append("</th>");
    made.head += "</tr>";
    made.rows = woundEffectRuns({"<tr>", "<td>", "</td>", "</tr>", appendHtmlEscaped});
    // Added to the last run so that the final put in putHtmlWoundEffects closes the table and its
    // scroll box too.
    made.rows.back() += "</table></div>";
    return made;
  }();
  return grid;
}

void putHtmlWoundEffects(TextCursor& html, const Sheet& sheet) {
  const HtmlWoundEffects& grid = htmlWoundEffects();
  html.put(grid.head);
  const auto numbers = woundEffectNumbers(sheet.woundEffects);
  const NumericField& effect = sheetField(SheetField::woundEffect);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    html.put(grid.rows[i]);
    putPrintedNumber(html, *numbers[i], effect);
  }
  html.put(grid.rows.back());
}

// The heading row and the damage row both walk attackRolls, so each damage stands under its roll.
// The first heading is the dice thrown: attackDice of 2 prints "2D6".
void putHtmlAttacks(TextCursor& html, const Sheet& sheet) {
  html.put("<h2>Attacks</h2><div class=\"scroll\"><table><tr><th>");
  putPlainNumber(html, sheet.attackDice);
  html.put("D6</th>");
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    html.put("<th class=\"n\">");
    putPlainNumber(html, roll.roll);
    html.put("</th>");
  }
  html.put("</tr><tr><td>");
  putHtmlEscaped(html, sheet.attackLabel);
  html.put("</td>");
  // The field for the damage depends on the number of dice, which is the same for the whole row,
  // so it is looked up once.
  const NumericField& damage = sheetField(damageField(sheet.attackDice));
  for (const SheetAttackRoll& roll : sheet.attackRolls) putHtmlNumberCell(html, roll.damage, damage);
  html.put("</tr></table></div>");
}

void putHtmlFooter(TextCursor& html, const Sheet& sheet, std::optional<int> seed) {
  html.put("<footer class=\"origin\">");
  const std::string origin = originText(sheet);
  // Without an origin text the footer falls back on the profile code, so it still names where the
  // sheet came from.
  if (origin.empty()) {
    html.put("Profile ");
    putHtmlEscaped(html, sheet.profileCode);
  } else {
    putHtmlEscaped(html, origin);
  }
  // Tests whether a seed was given, not its value, so a seed of 0 is printed as well.
  if (seed) {
    html.put(" &middot; seed ");
    // The longest int, -2147483648, takes 11 characters, so to_chars can't run out of room and its
    // error code needs no check. The room has to be asked for before the digits are written at the
    // cursor.
    constexpr std::size_t kRoom = 16;
    html.room(kRoom);
    html.moveTo(std::to_chars(html.at(), html.at() + kRoom, *seed).ptr);
  }
  const std::string again = rollAgainCommand(sheet, seed);
  if (!again.empty()) {
    html.put(" &middot; <code>");
    putHtmlEscaped(html, again);
    html.put("</code>");
  }
  html.put("</footer>");
}

// The animal's line or the skills, the abilities and the description.
void putHtmlNotes(TextCursor& html, const Sheet& sheet) {
  // An animal's line takes precedence: skills are printed only for a sheet without animal details.
  // Abilities and description follow in either case, each left out when empty.
  if (sheet.animal) {
    const AnimalDetails& animal = *sheet.animal;
    html.put("<p><b>");
    putHtmlEscaped(html, animal.type);
    html.put(' ');
    putHtmlEscaped(html, animal.subtype);
    html.put("</b>, ");
    putHtmlEscaped(html, movementName(animal));
    html.put("; ");
    putHtmlEscaped(html, animal.social);
    html.put("; encounter ");
    // The hyphen after the number belongs to the text: an encounter number of 8 reads "encounter
    // 8- in" and then the habitat.
    putPlainNumber(html, animal.encounterNumber);
    html.put("- in ");
    putHtmlEscaped(html, animal.habitat);
    html.put("</p>");
  } else if (!sheet.skills.empty()) {
    html.put("<p><b>Skills:</b> ");
    putHtmlEscaped(html, sheet.skills);
    html.put("</p>");
  }
  if (!sheet.abilities.empty()) {
    html.put("<p><b>Abilities:</b> ");
    putHtmlEscaped(html, sheet.abilities);
    html.put("</p>");
  }
  if (!sheet.description.empty()) {
    html.put("<h2>Description</h2><p class=\"description\">");
    putHtmlEscaped(html, sheet.description);
    html.put("</p>");
  }
}

// What a sheet's section usually takes, made at once.
constexpr std::size_t kSectionRoom = 8 * 1024;

}  // namespace

void appendHtmlNotes(std::string& html, const Sheet& sheet) {
  TextCursor out(html, 1024);
  putHtmlNotes(out, sheet);
}

// Both htmlSheetSection and the streamed page get their sections from here, so a change to the
// layout reaches both.
void appendHtmlSheetSection(std::string& html, const Sheet& sheet, std::optional<int> seed, std::string_view anchor,
                            bool legend) {
  TextCursor out(html, kSectionRoom);
  out.put("<section class=\"sheet\"");
  if (!anchor.empty()) {
    out.put(" id=\"");
    out.put(anchor);
    out.put('"');
  }
  out.put("><h1>");
  putHtmlEscaped(out, sheet.title);
  out.put("</h1><p>Mode ");
  putHtmlEscaped(out, sheet.modeLetter);
  out.put(", melee level ");
  putPlainNumber(out, sheet.trailer.meleeLevel.value);
  out.put("</p>");
  putHtmlAttributes(out, sheet);
  // The style sheet lays these two blocks side by side and lets the second wrap below the first on
  // a narrow page.
  out.put("<div class=\"columns\"><div>");
  putHtmlHitLocations(out, sheet);
  out.put("</div><div>");
  putHtmlWoundTrack(out, sheet);
  out.put("</div></div>");
  putHtmlWoundEffects(out, sheet);
  putHtmlAttacks(out, sheet);
  putHtmlNotes(out, sheet);
  if (legend) out.put(htmlSheetLegend());
  putHtmlFooter(out, sheet, seed);
  out.put("</section>\n");
}

namespace {

// A page titled after its creature, or "Creature sheets" for several.
class HtmlStream final : public DocumentStream {
 public:
  HtmlStream(ByteSink sink, const StreamOptions& options) : DocumentStream(std::move(sink)), options_(options) {}

 private:
  // The first sheet may be null, in which case the general title is used. The legend's style
  // depends on the same option that writeSheet passes on, so a legend never appears without its
  // style.
  void writeHead(const Sheet* first, bool several) override {
    bytes() += htmlPageHead(first && !several ? first->name : "Creature sheets", options_.paper,
                            htmlLegendStyle(options_.legend));
  }
  void writeSheet(const Sheet& sheet, std::size_t) override {
    appendHtmlSheetSection(bytes(), sheet, options_.seed, "", options_.legend);
  }
  void writeTail(bool) override { bytes() += htmlPageTail(); }

  // Held by value, because the writer lives on after the openHtmlStream call that was handed the
  // options.
  StreamOptions options_;
};

}  // namespace

std::string htmlText(const std::string& utf8Text) {
  std::string html;
  appendHtmlEscaped(html, utf8Text);
  return html;
}

// Joins the parts with nothing between them: a digest worked out from htmlStyleSheetParts matches
// only if the text is exactly those parts in order.
std::string htmlStyleSheet(Paper paper) {
  std::string style;
  for (const std::string_view part : htmlStyleSheetParts(paper)) style += part;
  return style;
}

// Escapes the title itself, so callers pass plain text; an already escaped title would show its
// entities. moreHead is markup and goes in as it stands, after the main style, so its rules win
// over equally specific ones. No whitespace may be added inside the style element, as that would
// change its content.
std::string htmlPageHead(const std::string& title, Paper paper, const std::string& moreHead) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         htmlText(title) + "</title>\n<style>" + htmlStyleSheet(paper) + "</style>\n" + moreHead +
         "</head>\n<body>\n";
}

std::string htmlPageTail() { return "</body>\n</html>\n"; }

// Passes no moreHead, so a page whose sections carry the legend is put together from htmlPageHead
// and htmlPageTail instead.
std::string htmlPage(const std::string& title, const std::string& sections, Paper paper) {
  return htmlPageHead(title, paper) + sections + htmlPageTail();
}

std::string htmlSheetSection(const Sheet& sheet, std::optional<int> seed, const std::string& anchor, bool legend) {
  std::string html;
  appendHtmlSheetSection(html, sheet, seed, anchor, legend);
  return html;
}

std::string htmlLegendStyle(bool legend) {
  if (!legend) return {};
  return "<style>" + std::string(kHtmlLegendStyle) + "</style>\n";
}

std::unique_ptr<SheetStreamWriter> openHtmlStream(ByteSink sink, const StreamOptions& options) {
  return std::make_unique<HtmlStream>(std::move(sink), options);
}

}  // namespace bestiary
