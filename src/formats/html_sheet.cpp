#include "formats/html_sheet.h"

#include "formats/document_stream.h"
#include "formats/plain_number.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

// A page break before every sheet but the first; a sheet never splits.
constexpr const char* kStyle = R"(@page { size: A4; margin: 12mm; }
html, body { color: #000; background: #fff; }
body { font-family: sans-serif; font-size: 9pt; margin: 0; }
section.sheet { break-inside: avoid; page-break-inside: avoid; }
section.sheet + section.sheet { break-before: page; page-break-before: always; }
h1 { font-size: 14pt; margin: 0 0 2mm 0; }
h2 { font-size: 10pt; margin: 3mm 0 1mm 0; }
p { margin: 1mm 0; }
table { border-collapse: collapse; margin: 1mm 0; }
th, td { border: 0.3mm solid #000; padding: 0.4mm 1.5mm; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
.side { display: inline-block; vertical-align: top; margin-right: 4mm; }
p.description { text-align: justify; }
)";

std::string cell(const std::string& text, bool number = false) {
  return number ? "<td class=\"n\">" + text + "</td>" : "<td>" + text + "</td>";
}

std::string text(const std::string& cp437Text) { return htmlText(utf8Of(cp437Text)); }

std::string attributesTable(const Sheet& sheet) {
  std::string html = "<table><tr><th>Attribute</th><th>Value</th><th>Modifier</th></tr>";
  for (const SheetAttribute& attribute : sheet.attributes) {
    html += "<tr>" + cell(std::string(attribute.name)) + cell(plainNumber(attribute.value.shown), true) +
            cell(plainNumber(attribute.modifier.shown), true) + "</tr>";
  }
  html += "</table>";
  html += "<table><tr><th>Armour</th><th>Move</th><th>Weight</th><th>Range</th></tr><tr>" +
          cell(sheet.hasArmour ? plainNumber(sheet.armour.shown) : "none", true) + cell(plainNumber(sheet.move.shown), true) +
          cell(weightText(sheet.weight.shown, sheet.weightUnit), true) + cell(text(sheet.range)) + "</tr></table>";
  return html;
}

std::string hitLocationTable(const Sheet& sheet) {
  std::string html = "<h2>Hit locations (" + std::string(sheet.bodyPlan) + ")</h2><table>";
  html += "<tr><th>Roll</th><th>Location</th><th>Penalty</th><th>Points</th></tr>";
  for (const SheetHitLocation& location : sheet.hitLocations) {
    html += "<tr>" + cell(htmlText(std::string(location.rolls))) + cell(htmlText(std::string(location.location))) +
            cell(plainNumber(location.penalty.shown), true) + cell(plainNumber(location.points.shown), true) + "</tr>";
  }
  return html + "</table>";
}

std::string woundTables(const Sheet& sheet) {
  std::string html = "<h2>Wounds</h2><table><tr><th>Wound</th><th>Marks</th></tr>";
  for (const SheetWoundRow& wound : sheet.wounds) {
    html += "<tr>" + cell(std::string(wound.label)) + cell(plainNumber(wound.marks.shown), true) + "</tr>";
  }
  html += "</table>";
  const SheetWoundEffects& e = sheet.woundEffects;
  html += "<table><tr><th>Damage</th><th>Head</th><th>Arms</th><th>Torso</th><th>Legs</th></tr>";
  html += "<tr>" + cell("&gt;" + plainNumber(e.majorAbove.shown) + " major") + cell("DM-1 on all checks") +
          cell("DM-1 on all actions involving arms") +
          cell("DM-1 on all phys. checks, speed " + plainNumber(e.majorTorsoSpeed.shown) + " m") +
          cell("DM-1 on all move checks, speed " + plainNumber(e.majorLegsSpeed.shown) + " m") + "</tr>";
  html += "<tr>" + cell("&gt;" + plainNumber(e.severeAbove.shown) + " severe") + cell("DM-2 on all checks") +
          cell("DM-2 on all actions involving arms") + cell("DM-2 on all phys. checks, crawling only") +
          cell("Leg disabled, no movement") + "</tr>";
  html += "<tr>" + cell("&gt;" + plainNumber(e.crippledAbove.shown) + " to " + plainNumber(e.crippledTo.shown)) +
          cell("Unconscious") + cell("Arm crippled, no action") + cell("Crippled! Incapacitated!") +
          cell("Leg crippled, no movement") + "</tr></table>";
  return html;
}

std::string attackTable(const Sheet& sheet) {
  std::string heading = "<tr><th>" + plainNumber(sheet.attackDice) + "D6</th>";
  std::string damage = "<tr>" + cell(text(sheet.attackLabel));
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    heading += "<th>" + plainNumber(roll.roll) + "</th>";
    damage += cell(plainNumber(roll.damage.shown), true);
  }
  return "<h2>Attacks</h2><table>" + heading + "</tr>" + damage + "</tr></table>";
}

std::string sheetSection(const Sheet& sheet) {
  std::string html = "<section class=\"sheet\">";
  html += "<h1>" + text(sheet.name) + "</h1>";
  html += "<p>Profile <b>" + text(sheet.profileCode) + "</b>, mode " + htmlText(sheet.modeLetter) +
          ", melee level " + plainNumber(sheet.trailer.meleeLevel.value) + "</p>";
  html += attributesTable(sheet);
  html += "<div class=\"side\">" + hitLocationTable(sheet) + "</div>";
  html += "<div class=\"side\">" + woundTables(sheet) + "</div>";
  if (!sheet.skills.empty()) html += "<p><b>Skills:</b> " + text(sheet.skills) + "</p>";
  if (!sheet.abilities.empty()) html += "<p><b>Abilities:</b> " + text(sheet.abilities) + "</p>";
  html += attackTable(sheet);
  if (sheet.animal) {
    html += "<p><b>Habitat:</b> " + text(sheet.animal->habitat) + "</p>";
    html += "<p><b>Behaviour:</b> " + text(sheet.animal->behaviour) + "</p>";
  }
  if (!sheet.description.empty()) {
    html += "<h2>Description</h2><p class=\"description\">" + text(sheet.description) + "</p>";
  }
  return html + "</section>\n";
}

// A page titled after its creature, or "Creature sheets" for several.
class HtmlStream final : public DocumentStream {
 public:
  using DocumentStream::DocumentStream;

 private:
  void writeHead(const Sheet* first, bool several) override {
    bytes() += htmlPageHead(first && !several ? utf8Of(first->name) : "Creature sheets");
  }
  void writeSheet(const Sheet& sheet, std::size_t) override { bytes() += sheetSection(sheet); }
  void writeTail(bool) override { bytes() += htmlPageTail(); }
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

std::string htmlPageHead(const std::string& title) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + htmlText(title) +
         "</title>\n<style>\n" + kStyle + "</style>\n</head>\n<body>\n";
}

std::string htmlPageTail() { return "</body>\n</html>\n"; }

std::string htmlPage(const std::string& title, const std::string& sections) {
  return htmlPageHead(title) + sections + htmlPageTail();
}

std::unique_ptr<SheetStreamWriter> openHtmlStream(ByteSink sink) {
  return std::make_unique<HtmlStream>(std::move(sink));
}

}  // namespace bestiary
