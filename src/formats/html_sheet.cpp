#include "formats/html_sheet.h"

#include <string_view>

#include "formats/animal_movement.h"
#include "formats/document_stream.h"
#include "formats/html_style.h"
#include "formats/plain_number.h"
#include "formats/sheet_origin_text.h"
#include "formats/wound_effect_rows.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

std::string cell(const std::string& text, bool number = false) {
  return number ? "<td class=\"n\">" + text + "</td>" : "<td>" + text + "</td>";
}

std::string printed(const SheetNumber& number) { return htmlText(printedNumber(number)); }

std::string text(const std::string& cp437Text) { return htmlText(utf8Of(cp437Text)); }

std::string scrolling(const std::string& table) { return "<div class=\"scroll\">" + table + "</div>"; }

std::string attributesTable(const Sheet& sheet) {
  std::string heading = "<tr>";
  std::string values = "<tr>";
  for (const SheetAttribute& attribute : sheet.attributes) {
    heading += "<th>" + std::string(attribute.name) + "</th><th class=\"n\">mod</th>";
    values += cell(printed(attribute.value), true) + cell(printed(attribute.modifier), true);
  }
  std::string html = scrolling("<table>" + heading + "</tr>" + values + "</tr></table>");
  html += scrolling("<table><tr><th>Armour</th><th>Move</th><th>Weight</th><th>Range</th></tr><tr>" +
                    cell(sheet.hasArmour ? printed(sheet.armour) : "No Armor", true) + cell(printed(sheet.move), true) +
                    cell(weightText(sheet.weight.shown, sheet.weightUnit), true) + cell(text(sheet.range)) +
                    "</tr></table>");
  return html;
}

std::string hitLocationTable(const Sheet& sheet) {
  std::string html = "<h2>Hit locations (" + std::string(sheet.bodyPlan) + ", 3D6)</h2><table>";
  html += "<tr><th>Roll</th><th>Location</th><th class=\"n\">To hit</th><th class=\"n\">Points</th></tr>";
  for (const SheetHitLocation& location : sheet.hitLocations) {
    html += "<tr>" + cell(htmlText(std::string(location.rolls))) + cell(htmlText(std::string(location.location))) +
            cell(printed(location.penalty), true) + cell(printed(location.points), true) + "</tr>";
  }
  return html + "</table>";
}

// One box to tick for every mark the sheet's wound row shows.
std::string woundTrack(const Sheet& sheet) {
  std::string html = "<h2>Wounds</h2><table>";
  for (const SheetWoundRow& wound : sheet.wounds) {
    std::string boxes;
    // Spaced so that a long row wraps inside its cell.
    for (float mark = 0; mark < wound.marks.shown; ++mark) boxes += mark > 0 ? " \u2610" : "\u2610";
    html += "<tr><th>" + std::string(wound.label) + "</th>" + cell(printed(wound.marks), true) +
            "<td class=\"boxes\">" + boxes + "</td></tr>";
  }
  return html + "</table>";
}

std::string woundEffectGrid(const Sheet& sheet) {
  std::string html = "<table class=\"effects\"><tr>";
  for (const char* heading : kWoundEffectHeadings) html += "<th>" + std::string(heading) + "</th>";
  html += "</tr>";
  for (const WoundEffectRow& row : woundEffectRows(sheet.woundEffects)) {
    html += "<tr>";
    for (const std::string& effect : row) html += cell(htmlText(effect));
    html += "</tr>";
  }
  return "<h2>Wound effects (1D6 location)</h2>" + scrolling(html + "</table>");
}

std::string attackTable(const Sheet& sheet) {
  std::string heading = "<tr><th>" + plainNumber(sheet.attackDice) + "D6</th>";
  std::string damage = "<tr>" + cell(text(sheet.attackLabel));
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    heading += "<th class=\"n\">" + plainNumber(roll.roll) + "</th>";
    damage += cell(printed(roll.damage), true);
  }
  return "<h2>Attacks</h2>" + scrolling("<table>" + heading + "</tr>" + damage + "</tr></table>");
}

std::string animalLine(const AnimalDetails& animal) {
  return "<p><b>" + text(animal.type) + " " + text(animal.subtype) + "</b>, " +
         text(movementName(animal)) + "; " + text(animal.social) +
         "; encounter " + plainNumber(animal.encounterNumber) + "- in " + text(animal.habitat) + "</p>";
}

std::string footer(const Sheet& sheet, std::optional<int> seed) {
  std::string origin = htmlText(originText(sheet));
  std::string line = origin.empty() ? "Profile " + text(sheet.profileCode) : origin;
  if (seed) line += " &middot; seed " + std::to_string(*seed);
  const std::string again = rollAgainCommand(sheet, seed);
  if (!again.empty()) line += " &middot; <code>" + htmlText(again) + "</code>";
  return "<footer class=\"origin\">" + line + "</footer>";
}

std::string sheetSection(const Sheet& sheet, std::optional<int> seed, const std::string& anchor) {
  std::string html = "<section class=\"sheet\"" + (anchor.empty() ? "" : " id=\"" + anchor + "\"") + ">";
  html += "<h1>" + text(sheet.title) + "</h1>";
  html += "<p>Mode " + htmlText(sheet.modeLetter) + ", melee level " +
          plainNumber(sheet.trailer.meleeLevel.value) + "</p>";
  html += attributesTable(sheet);
  html += "<div class=\"columns\"><div>" + hitLocationTable(sheet) + "</div><div>" + woundTrack(sheet) +
          "</div></div>";
  html += woundEffectGrid(sheet);
  html += attackTable(sheet);
  if (sheet.animal) {
    html += animalLine(*sheet.animal);
  } else if (!sheet.skills.empty()) {
    html += "<p><b>Skills:</b> " + text(sheet.skills) + "</p>";
  }
  if (!sheet.abilities.empty()) html += "<p><b>Abilities:</b> " + text(sheet.abilities) + "</p>";
  if (!sheet.description.empty()) {
    html += "<h2>Description</h2><p class=\"description\">" + text(sheet.description) + "</p>";
  }
  return html + footer(sheet, seed) + "</section>\n";
}

// A page titled after its creature, or "Creature sheets" for several.
class HtmlStream final : public DocumentStream {
 public:
  HtmlStream(ByteSink sink, const StreamOptions& options) : DocumentStream(std::move(sink)), options_(options) {}

 private:
  void writeHead(const Sheet* first, bool several) override {
    bytes() += htmlPageHead(first && !several ? utf8Of(first->name) : "Creature sheets", options_.paper);
  }
  void writeSheet(const Sheet& sheet, std::size_t) override { bytes() += sheetSection(sheet, options_.seed, ""); }
  void writeTail(bool) override { bytes() += htmlPageTail(); }

  StreamOptions options_;
};

}  // namespace

std::string htmlText(const std::string& utf8Text) {
  std::string html;
  for (const char c : utf8Text) {
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      case '\'': html += "&#39;"; break;
      default: html += c;
    }
  }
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

std::string htmlSheetSection(const Sheet& sheet, std::optional<int> seed, const std::string& anchor) {
  return sheetSection(sheet, seed, anchor);
}

std::unique_ptr<SheetStreamWriter> openHtmlStream(ByteSink sink, const StreamOptions& options) {
  return std::make_unique<HtmlStream>(std::move(sink), options);
}

}  // namespace bestiary
