#include "formats/html_sheet.h"

#include <array>
#include <string_view>

#include "formats/animal_movement.h"
#include "formats/document_stream.h"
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
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return {};
  }
}

// Which bytes are escaped, looked up by byte: a page escapes every text it
// shows, so the scan between escapes is the hot loop.
constexpr std::array<bool, 256> kEscapedBytes = [] {
  std::array<bool, 256> escaped{};
  for (int c = 0; c < 256; ++c) escaped[static_cast<std::size_t>(c)] = !htmlEntityOf(static_cast<char>(c)).empty();
  return escaped;
}();

// Appends text escaped for HTML: each run between characters to escape goes
// through appendRun whole. The escaped characters are plain ASCII in UTF-8
// and in code page 437 alike.
template <typename AppendRun>
void appendEscapedRuns(std::string& html, std::string_view text, AppendRun appendRun) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!kEscapedBytes[static_cast<unsigned char>(text[i])]) continue;
    appendRun(html, text.substr(run, i - run));
    html += htmlEntityOf(text[i]);
    run = i + 1;
  }
  appendRun(html, text.substr(run));
}

}  // namespace

void appendHtmlEscaped(std::string& html, std::string_view utf8) {
  appendEscapedRuns(html, utf8, [](std::string& out, std::string_view run) { out.append(run); });
}

void appendHtmlOfCp437(std::string& html, std::string_view cp437Text) {
  appendEscapedRuns(html, cp437Text, [](std::string& out, std::string_view run) { appendUtf8Of(out, run); });
}

namespace {

// A sheet number as printed in a cell of its own: digits, sign and point
// need no escape.
void appendHtmlNumberCell(std::string& html, const SheetNumber& number, SheetField field) {
  html += "<td class=\"n\">";
  appendPrintedNumber(html, number, field);
  html += "</td>";
}

void appendHtmlAttributes(std::string& html, const Sheet& sheet) {
  html += "<div class=\"scroll\"><table><tr>";
  for (const SheetAttribute& attribute : sheet.attributes) {
    html += "<th>";
    html += attribute.name;
    html += "</th><th class=\"n\">mod</th>";
  }
  html += "</tr><tr>";
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    appendHtmlNumberCell(html, sheet.attributes[i].value, attributeField(i));
    appendHtmlNumberCell(html, sheet.attributes[i].modifier, SheetField::attributeModifier);
  }
  html += "</tr></table></div><div class=\"scroll\"><table><tr><th>Armour</th><th>Move</th><th>Weight</th>"
          "<th>Range</th></tr><tr>";
  if (sheet.hasArmour) {
    appendHtmlNumberCell(html, sheet.armour, SheetField::armour);
  } else {
    html += "<td class=\"n\">No Armor</td>";
  }
  appendHtmlNumberCell(html, sheet.move, SheetField::move);
  html += "<td class=\"n\">";
  appendPlainNumber(html, sheet.weight.shown);
  html += ' ';
  html += sheet.weightUnit;
  html += "</td><td>";
  appendHtmlEscaped(html, sheet.range);
  html += "</td></tr></table></div>";
}

void appendHtmlHitLocations(std::string& html, const Sheet& sheet) {
  html += "<h2>Hit locations (";
  html += bodyPlanName(sheet.bodyPlan);
  html += ", 3D6)</h2><table><tr><th>Roll</th><th>Location</th><th class=\"n\">To hit</th>"
          "<th class=\"n\">Points</th></tr>";
  for (const SheetHitLocation& location : sheet.hitLocations) {
    html += "<tr><td>";
    appendHtmlEscaped(html, location.rolls);
    html += "</td><td>";
    appendHtmlEscaped(html, location.location);
    html += "</td>";
    appendHtmlNumberCell(html, location.penalty, SheetField::penalty);
    appendHtmlNumberCell(html, location.points, SheetField::points);
    html += "</tr>";
  }
  html += "</table>";
}

// One box to tick for every mark the sheet's wound row shows.
void appendHtmlWoundTrack(std::string& html, const Sheet& sheet) {
  html += "<h2>Wounds</h2><table>";
  for (const SheetWoundRow& wound : sheet.wounds) {
    html += "<tr><th>";
    html += woundRowLabel(wound.kind);
    html += "</th>";
    appendHtmlNumberCell(html, wound.marks, SheetField::woundMarks);
    html += "<td class=\"boxes\">";
    // Spaced so that a long row wraps inside its cell.
    const std::size_t boxes = woundBoxCount(wound.marks.shown);
    if (boxes > 0) html += "\u2610";
    if (boxes > 1) appendPieces(html, kSpacedBoxRun, 4, boxes - 1);
    html += "</td></tr>";
  }
  html += "</table>";
}

void appendHtmlWoundEffects(std::string& html, const Sheet& sheet) {
  html += "<h2>Wound effects (1D6 location)</h2><div class=\"scroll\"><table class=\"effects\"><tr>";
  for (const char* heading : kWoundEffectHeadings) {
    html += "<th>";
    html += heading;
    html += "</th>";
  }
  html += "</tr>";
  std::string effect;
  effect.reserve(64);
  for (std::size_t row = 0; row < 3; ++row) {
    html += "<tr>";
    for (std::size_t column = 0; column < kWoundEffectHeadings.size(); ++column) {
      effect.clear();
      appendWoundEffectCell(effect, sheet.woundEffects, row, column);
      html += "<td>";
      appendHtmlEscaped(html, effect);
      html += "</td>";
    }
    html += "</tr>";
  }
  html += "</table></div>";
}

void appendHtmlAttacks(std::string& html, const Sheet& sheet) {
  html += "<h2>Attacks</h2><div class=\"scroll\"><table><tr><th>";
  appendPlainNumber(html, sheet.attackDice);
  html += "D6</th>";
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    html += "<th class=\"n\">";
    appendPlainNumber(html, roll.roll);
    html += "</th>";
  }
  html += "</tr><tr><td>";
  appendHtmlEscaped(html, sheet.attackLabel);
  html += "</td>";
  const SheetField damage = damageField(sheet.attackDice);
  for (const SheetAttackRoll& roll : sheet.attackRolls) appendHtmlNumberCell(html, roll.damage, damage);
  html += "</tr></table></div>";
}

void appendHtmlFooter(std::string& html, const Sheet& sheet, std::optional<int> seed) {
  html += "<footer class=\"origin\">";
  const std::string origin = originText(sheet);
  if (origin.empty()) {
    html += "Profile ";
    appendHtmlEscaped(html, sheet.profileCode);
  } else {
    appendHtmlEscaped(html, origin);
  }
  if (seed) html += " &middot; seed " + std::to_string(*seed);
  const std::string again = rollAgainCommand(sheet, seed);
  if (!again.empty()) {
    html += " &middot; <code>";
    appendHtmlEscaped(html, again);
    html += "</code>";
  }
  html += "</footer>";
}

}  // namespace

// The animal's line or the skills, the abilities and the description.
void appendHtmlNotes(std::string& html, const Sheet& sheet) {
  if (sheet.animal) {
    const AnimalDetails& animal = *sheet.animal;
    html += "<p><b>";
    appendHtmlEscaped(html, animal.type);
    html += ' ';
    appendHtmlEscaped(html, animal.subtype);
    html += "</b>, ";
    appendHtmlEscaped(html, movementName(animal));
    html += "; ";
    appendHtmlEscaped(html, animal.social);
    html += "; encounter ";
    appendPlainNumber(html, animal.encounterNumber);
    html += "- in ";
    appendHtmlEscaped(html, animal.habitat);
    html += "</p>";
  } else if (!sheet.skills.empty()) {
    html += "<p><b>Skills:</b> ";
    appendHtmlEscaped(html, sheet.skills);
    html += "</p>";
  }
  if (!sheet.abilities.empty()) {
    html += "<p><b>Abilities:</b> ";
    appendHtmlEscaped(html, sheet.abilities);
    html += "</p>";
  }
  if (!sheet.description.empty()) {
    html += "<h2>Description</h2><p class=\"description\">";
    appendHtmlEscaped(html, sheet.description);
    html += "</p>";
  }
}

void appendHtmlSheetSection(std::string& html, const Sheet& sheet, std::optional<int> seed, std::string_view anchor,
                            bool legend) {
  html += "<section class=\"sheet\"";
  if (!anchor.empty()) html.append(" id=\"").append(anchor).append("\"");
  html += "><h1>";
  appendHtmlEscaped(html, sheet.title);
  html += "</h1><p>Mode ";
  appendHtmlEscaped(html, sheet.modeLetter);
  html += ", melee level ";
  appendPlainNumber(html, sheet.trailer.meleeLevel.value);
  html += "</p>";
  appendHtmlAttributes(html, sheet);
  html += "<div class=\"columns\"><div>";
  appendHtmlHitLocations(html, sheet);
  html += "</div><div>";
  appendHtmlWoundTrack(html, sheet);
  html += "</div></div>";
  appendHtmlWoundEffects(html, sheet);
  appendHtmlAttacks(html, sheet);
  appendHtmlNotes(html, sheet);
  if (legend) html += htmlSheetLegend();
  appendHtmlFooter(html, sheet, seed);
  html += "</section>\n";
}

namespace {

// A page titled after its creature, or "Creature sheets" for several.
class HtmlStream final : public DocumentStream {
 public:
  HtmlStream(ByteSink sink, const StreamOptions& options) : DocumentStream(std::move(sink)), options_(options) {}

 private:
  void writeHead(const Sheet* first, bool several) override {
    bytes() += htmlPageHead(first && !several ? first->name : "Creature sheets", options_.paper,
                            htmlLegendStyle(options_.legend));
  }
  void writeSheet(const Sheet& sheet, std::size_t) override {
    appendHtmlSheetSection(bytes(), sheet, options_.seed, "", options_.legend);
  }
  void writeTail(bool) override { bytes() += htmlPageTail(); }

  StreamOptions options_;
};

}  // namespace

std::string htmlText(const std::string& utf8Text) {
  std::string html;
  appendHtmlEscaped(html, utf8Text);
  return html;
}

std::string htmlStyleSheet(Paper paper) {
  std::string style;
  for (const std::string_view part : htmlStyleSheetParts(paper)) style += part;
  return style;
}

std::string htmlPageHead(const std::string& title, Paper paper, const std::string& moreHead) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         htmlText(title) + "</title>\n<style>" + htmlStyleSheet(paper) + "</style>\n" + moreHead +
         "</head>\n<body>\n";
}

std::string htmlPageTail() { return "</body>\n</html>\n"; }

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
