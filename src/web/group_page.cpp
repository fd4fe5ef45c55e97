/*
 * Builds the HTML page of a group of creatures, the addresses that lead to it and the command line
 * in its footer. groupPage joins the navigation, the size field, the shared parts, a section per
 * individual and the links to other formats, then hands the body to sitePage. The SheetGroup
 * supplies what is shown, while the GroupSteps supply what goes into the addresses and the form.
 * The group must hold at least one individual, since its first sheet stands for what they share.
 */
#include "web/group_page.h"

#include "core/group_sheets.h"
#include "formats/group_command.h"
#include "formats/html_sheet.h"
#include "formats/plain_number.h"
#include "formats/sheet_legend.h"
#include "formats/wound_effect_rows.h"
#include "text/cp437.h"
#include "web/query.h"
#include "web/site_page.h"
#include "web/wound_marks.h"

namespace bestiary::web {

namespace {

// Address and text are both escaped here, so callers pass a plain address with bare ampersands;
// one escaped beforehand would come out escaped twice.
std::string pageLink(const std::string& address, const std::string& text, bool download = false) {
  return "<a href=\"" + htmlText(address) + "\"" + (download ? " download" : "") + ">" + htmlText(text) + "</a>";
}

std::string listedHtml(const std::vector<std::string>& items) {
  std::string html;
  // An empty result so far marks the first item, which takes no comma before it.
  for (const std::string& item : items) html += (html.empty() ? "" : ", ") + htmlText(item);
  return html;
}


// The value is escaped but the name is not, so names must be plain literals, as they are in
// sizeForm.
std::string hiddenField(const std::string& name, const std::string& value) {
  return "<input type=\"hidden\" name=\"" + name + "\" value=\"" + htmlText(value) + "\">";
}

// The size field: the same group with another number of individuals.
std::string sizeForm(const GroupSteps& steps, std::size_t size) {
  const SheetSteps& creature = steps.creature;
  std::string form = "<form class=\"size\" action=\"/group\" method=\"get\">" +
                     hiddenField("seed", std::to_string(creature.seed));
  // A set wins over a habitat, and a profile is what remains when both are 0. groupAddress chooses
  // in the same order, so the form and the links lead to the same creature.
  if (creature.set > 0) {
    form += hiddenField("set", std::to_string(creature.set)) + hiddenField("entry", std::to_string(creature.entry));
  } else if (creature.habitat > 0) {
    form += hiddenField("habitat", std::to_string(creature.habitat)) + hiddenField("animal", std::to_string(creature.place));
  } else {
    form += hiddenField("profile", creature.profile);
  }
  // Paper travels with the form only when the steps name one; otherwise the next page falls back
  // on its own default.
  if (creature.paper) form += hiddenField("paper", *creature.paper == Paper::letter ? "letter" : "a4");
  return form + "<label for=\"size\">Individuals (1-" + std::to_string(kLargestGroup) +
         ")</label> <input id=\"size\" name=\"size\" type=\"number\" inputmode=\"numeric\" min=\"1\" max=\"" +
         std::to_string(kLargestGroup) + "\" required value=\"" + std::to_string(size) +
         "\"> <button>Show the group</button></form>\n";
}

// Reads the first individual for everything but the penalties, so a value that differs between
// individuals belongs in individualPart instead.
std::string sharedParts(const SheetGroup& group) {
  const Sheet& sheet = group.individuals.front();
  // The To hit column appears here only when the whole group shares its penalties. Otherwise
  // individualPart gives them with the points, so both must work from the same answer.
  const bool penalties = group_lines::sharesPenalties(group);
  std::string html = "<p class=\"lead\">" + htmlText(group_lines::kind(sheet)) + "</p><div class=\"panes\"><div class=\"pane\">";
  html += "<table><caption>Hit locations (" + std::string(bodyPlanName(sheet.bodyPlan)) +
          ", 3D6)</caption><thead><tr><th scope=\"col\">Roll</th><th scope=\"col\">Location</th>" +
          (penalties ? "<th scope=\"col\" class=\"n\">To hit</th>" : "") + "</tr></thead><tbody>";
  for (const SheetHitLocation& location : sheet.hitLocations) {
    html += "<tr><td>" + htmlText(std::string(location.rolls)) + "</td><th scope=\"row\">" +
            htmlText(std::string(location.location)) + "</th>" +
            (penalties ? "<td class=\"n\">" + htmlText(printedNumber(location.penalty, SheetField::penalty)) + "</td>" : "") + "</tr>";
  }
  html += "</tbody></table></div><div class=\"pane\"><div class=\"scroll\" tabindex=\"0\" role=\"region\" "
          "aria-label=\"Wound effects\"><table class=\"effects\"><caption>Wound effects (1D6 location)</caption>"
          "<thead><tr>";
  for (const char* heading : kWoundEffectHeadings) html += "<th scope=\"col\">" + std::string(heading) + "</th>";
  html += "</tr></thead><tbody>";
  for (const WoundEffectRow& row : woundEffectTexts()) {
    html += "<tr><th scope=\"row\">" + htmlText(row[0]) + "</th>";
    // Starts at 1 because the first text of the row is already its header cell.
    for (std::size_t i = 1; i < row.size(); ++i) html += "<td>" + htmlText(row[i]) + "</td>";
    html += "</tr>";
  }
  html += "</tbody></table></div><p>Thresholds and speeds are each individual's.</p></div></div>";
  html += "<p><b>Attack:</b> " + htmlText(sheet.attackLabel) + ", damage by dice total in each individual's part.</p>";
  if (sheet.animal) html += "<p><b>Behaviour:</b> " + htmlText(sheet.animal->behaviour) + "</p>";
  // An animal shows its behaviour in place of skills, even when its skills are not empty.
  if (!sheet.animal && !sheet.skills.empty()) html += "<p><b>Skills:</b> " + htmlText(sheet.skills) + "</p>";
  if (!sheet.abilities.empty()) html += "<p><b>Abilities:</b> " + htmlText(sheet.abilities) + "</p>";
  if (!sheet.description.empty()) html += "<p class=\"description\">" + htmlText(sheet.description) + "</p>";
  return html;
}

// The index counts from 0 while ids and captions count from 1: index 0 gives the id individual-1.
// The section's label refers to the heading by that id, so the two must change together.
std::string individualPart(const Sheet& sheet, std::size_t index, bool penalties) {
  const std::string heading = group_lines::heading(sheet, index);
  std::string html = "<section class=\"individual\" aria-labelledby=\"individual-" + std::to_string(index + 1) +
                     "\"><h2 id=\"individual-" + std::to_string(index + 1) + "\">" + htmlText(heading) + "</h2>";
  html += "<p>" + listedHtml(group_lines::attributes(sheet)) + "</p>";
  // The flag is turned round on its way to points: penalties missing from the shared table are
  // asked for here, and the label says so.
  html += (penalties ? "<p><b>Points:</b> " : "<p><b>Points (to hit):</b> ") +
          listedHtml(group_lines::points(sheet, !penalties)) + "</p>";
  html += "<p><b>Wounds:</b> " + listedHtml(group_lines::effects(sheet)) + "</p>";
  html += "<p><b>Damage:</b> " + listedHtml(group_lines::damage(sheet)) + "</p>";
  html += "<table class=\"wounds\"><caption>Wounds of " + std::to_string(index + 1) +
          "</caption><thead><tr><th scope=\"col\">Wound</th><th scope=\"col\" class=\"n\">Marks</th>"
          "<th scope=\"col\">Boxes</th></tr></thead><tbody>";
  for (const SheetWoundRow& wound : sheet.wounds) {
    // woundBoxes returns HTML, so it goes in as it is; escaping it would print the tags.
    html += "<tr><th scope=\"row\">" + htmlText(std::string(woundRowLabel(wound.kind))) + "</th><td class=\"n\">" +
            htmlText(printedNumber(wound.marks, SheetField::woundMarks)) + "</td><td class=\"boxes\">" + woundBoxes(wound) + "</td></tr>";
  }
  return html + "</tbody></table><p class=\"notes\">Notes:</p></section>\n";
}

}  // namespace

// Gives the address unescaped, ready for a request; pageLink escapes it for a page. Seed 42,
// profile 7A3F21, size 4, format text and letter paper give
// /group?seed=42&profile=7A3F21&size=4&format=text&paper=letter.
std::string groupAddress(const GroupSteps& steps, std::string_view format, bool download) {
  const SheetSteps& creature = steps.creature;
  std::string address = "/group?seed=" + std::to_string(creature.seed);
  if (creature.set > 0) {
    address += "&set=" + std::to_string(creature.set) + "&entry=" + std::to_string(creature.entry);
  } else if (creature.habitat > 0) {
    address += "&habitat=" + std::to_string(creature.habitat) + "&animal=" + std::to_string(creature.place);
  } else {
    // The profile is text rather than a number, so it is encoded to keep its characters from being
    // read as part of the query.
    address += "&profile=" + percentEncoded(creature.profile);
  }
  // A size left out stays left out, so the address goes on meaning the number met.
  if (steps.size) address += "&size=" + std::to_string(*steps.size);
  if (!format.empty()) address += "&format=" + std::string(format);
  // Without a format the address is that of the page itself, and download is dropped.
  if (!format.empty() && download) address += "&download=1";
  if (creature.paper) address += *creature.paper == Paper::letter ? "&paper=letter" : "&paper=a4";
  return address;
}

std::string groupCardsAddress(const GroupSteps& steps) {
  constexpr std::string_view groupPath = "/group";
  // Cuts the six characters of the path and keeps the query from its question mark on, which
  // relies on groupAddress starting with exactly this path.
  return "/cards" + groupAddress(steps).substr(groupPath.size());
}

std::string groupDownloadCommand(const SheetGroup& group, const GroupSteps& steps, std::string_view format, Paper paper,
                                 Layout layout) {
  // Passes the size from the steps, not the count of individuals, so a group met by its number
  // keeps a command without one.
  return groupCommand(group.individuals.front(),
                      {.size = steps.size, .format = format, .paper = paper, .layout = layout, .seed = steps.creature.seed});
}

std::string groupPage(const SheetGroup& group, const GroupSteps& steps, Paper paper) {
  const Sheet& first = group.individuals.front();
  const SheetSteps& creature = steps.creature;
  std::string nav = "<nav>" + keyLink("/?seed=" + std::to_string(creature.seed), "R", "Menu", "R") +
                    keyLink(sheetAddress(creature), "Esc", "Sheet", "Escape");
  // Only an animal of a habitat has a 2D6 table to go back to.
  if (creature.habitat > 0) {
    nav += pageLink("/table?seed=" + std::to_string(creature.seed) + "&habitat=" + std::to_string(creature.habitat),
                "2D6 table");
  }
  nav += pageLink(groupCardsAddress(steps), "Cards to print") + "<button type=\"button\" data-print>Print</button>" +
         std::string(kClearMarksButton) + "</nav>\n";
  std::string body = nav + "<h1>" + htmlText(group_lines::title(group)) + "</h1>\n<p>" +
                     htmlText(group_lines::origin(group)) + "</p>\n";
  if (!group.note.empty()) body += "<p>" + htmlText(group.note) + "</p>\n";
  // The field shows how many individuals there are, so an animal's group without a size in its
  // address still starts from a real number.
  body += sizeForm(steps, group.individuals.size());
  body += "<div class=\"group\">" + sharedParts(group);
  // Asked once for the group, so that all individuals are written in the same way.
  const bool penalties = group_lines::sharesPenalties(group);
  for (std::size_t i = 0; i < group.individuals.size(); ++i) body += individualPart(group.individuals[i], i, penalties);
  body += "<details class=\"legend-view\" open><summary>How to read this sheet</summary>" +
          std::string(htmlSheetLegend()) + "</details></div>\n";
  std::string reading = "<nav class=\"reading\" aria-label=\"Read in the browser\"><span>Read as</span>";
  std::string downloads = "<nav class=\"downloads\" aria-label=\"Download\"><span>Download</span>";
  for (const OutputFormat& format : outputFormats()) {
    // Formats that cannot write a group get no link at all.
    if (!groupWriterOf(format.name)) continue;
    const std::string label(format.label);
    // HTML is linked as a download alone, while the other formats appear in both lists.
    if (format.name != "html") reading += pageLink(groupAddress(steps, format.name), label);
    downloads += pageLink(groupAddress(steps, format.name, true), label, true);
  }
  body += reading + "</nav>\n" + downloads + "</nav>\n";
  // The command names the paper handed to this page, even when the steps leave it out and the
  // links therefore carry none.
  body += "<footer class=\"origin\"><code>" + htmlText(groupDownloadCommand(group, steps, "html", paper)) + "</code></footer>\n";
  return sitePage(first.name + ", a group of " + std::to_string(group.individuals.size()), paper, body);
}

}  // namespace bestiary::web
