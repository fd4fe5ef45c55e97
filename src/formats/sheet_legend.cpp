/*
 * Keeps the legend in one constant table and gives it out both as terms and as an HTML definition
 * list built from them, so the two carry the same words in the same order. The texts are fixed and
 * not derived from the calculation, so a changed rule needs its text changed here as well.
 */
#include "formats/sheet_legend.h"

#include <array>
#include <string>

#include "formats/html_sheet.h"

namespace bestiary {

namespace {

// Each text says how the sheet derives the value, so that a reader can check
// a number against the attributes above it.
constexpr std::array<LegendTerm, 9> kLegend = {{
    {"Mode", "M for a creature of the first set, A for every other creature."},
    {"Melee level",
     "From the creature's dexterity before the sheet's scale: 0 up to 10, 1 above 10, 2 above 11, 3 above 12, "
     "4 above 13, 5 above 15, 6 above 17."},
    {"Range", "The reach code the creature's set gives (such as C,1,2), then the number to hit and +: "
              "8 less the melee level and the dexterity modifier."},
    {"MINOR", "One box to tick for each point of endurance (at most 68)."},
    {"WOUNDED", "One box for each point of the larger of strength (at most 68) and dexterity."},
    {"SERIOUS", "One box for each point of the smaller of strength (at most 68) and dexterity."},
    {"Hit locations (3D6)",
     "Roll 3D6 and read the location on its row. To hit: the modifier for aiming at that location, its own "
     "shifted by the size the weight gives (-1 for small creatures up to +3 for huge ones). Points: from "
     "strength, dexterity and endurance."},
    {"Wound effects (1D6)",
     "A 1D6 picks the column: 1 head, 2 arms, 3-5 torso, 6 legs. The damage picks the row: major above half "
     "the endurance, severe above the endurance, crippled above twice the endurance (up to endurance, strength "
     "and dexterity added). Speeds: the move times 5/6 (torso) and 4/6 (legs)."},
    {"Attacks", "The damage for each total of the attack's dice (1, 2 or 3 D6). The highest total deals it all: "
                "the strength modifier plus the creature's damage dice weighted by its kind; each lower total "
                "deals its share, rounded down. A full damage below 0 counts as 1."},
}};

// The table holds plain text, so terms and texts are escaped here.
std::string legendHtml() {
  std::string html = "<dl class=\"legend\">";
  for (const LegendTerm& entry : kLegend) {
    html += "<dt>";
    html += htmlText(std::string(entry.term));
    html += "</dt><dd>";
    html += htmlText(std::string(entry.text));
    html += "</dd>";
  }
  return html + "</dl>";
}

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const LegendTerm> sheetLegend() { return kLegend; }

std::string_view htmlSheetLegend() {
  // Built on the first call and then kept. It has to be static because the returned view points
  // into it; a view of a local string would dangle on return.
  static const std::string kHtml = legendHtml();
  return kHtml;
}

}  // namespace bestiary
