#include "web/pages.h"

#include "catalogue/builtin_catalogue.h"
#include "catalogue/habitat_table.h"
#include "catalogue/menu_sets.h"
#include "core/chosen_set.h"
#include "formats/html_sheet.h"
#include "sets/set_sources.h"
#include "text/cp437.h"
#include "web/sheet_view.h"
#include "web/site_page.h"

namespace bestiary::web {

namespace {

// A download link carries the download attribute, so a browser saves what
// it would otherwise show.
std::string link(const std::string& address, const std::string& text, bool download = false) {
  return "<a href=\"" + htmlText(address) + "\"" + (download ? " download" : "") + ">" + htmlText(text) + "</a>";
}

std::string menuLink(int seed) { return keyLink(menuAddress(seed), "R", "Menu", "R"); }

}  // namespace

std::string menuPage(int seed, std::span<const UserSet> userSets, Paper paper) {
  std::string tiles;
  const auto tile = [&tiles](const std::string& address, const std::string& number, const std::string& title,
                             bool keyed) {
    tiles += "<li><a class=\"tile\" href=\"" + htmlText(address) + "\"" +
             (keyed ? " data-key=\"" + number + "\"" : std::string()) + "><span class=\"badge\">" + number +
             "</span> <span class=\"name\">" + htmlText(title) + "</span></a></li>\n";
  };
  for (int set = 1; set <= kCatalogueSets; ++set) {
    tile(indexAddress(seed, set), std::to_string(set), std::string(kMenuTitles[set - 1]), true);
  }
  tile(habitatsAddress(seed), "7", std::string(kMenuTitles[kEncounterChoice - 1]), true);
  for (std::size_t i = 0; i < userSets.size(); ++i) {
    const int set = kFirstUserSet + static_cast<int>(i);
    tile(indexAddress(seed, set), std::to_string(set), utf8Of(userSets[i].title), false);
  }
  std::string body = "<h1>Bestiary</h1>\n<div class=\"menu\">\n<nav class=\"tiles\" aria-label=\"Creature sets\">"
                     "<ul>\n" + tiles + "</ul></nav>\n<div class=\"forms\">\n";
  body += "<form action=\"/profile\" method=\"get\"><label for=\"code\">Character profile</label> "
          "<input id=\"code\" name=\"code\" required minlength=\"6\" maxlength=\"6\" pattern=\"[0-9A-Fa-f]{6}\" "
          "placeholder=\"777777\" autocomplete=\"off\" aria-describedby=\"code-help\"> "
          "<input type=\"hidden\" name=\"seed\" value=\"" +
          std::to_string(seed) +
          "\"><button>Make its creature</button>"
          "<small id=\"code-help\">Six characters 0-9 or A-F: strength, dexterity, endurance, intelligence, "
          "education, social standing.</small></form>\n";
  body += "<form action=\"/\" method=\"get\"><label for=\"seed\">Seed</label> <input id=\"seed\" name=\"seed\" "
          "inputmode=\"numeric\" pattern=\"[0-9]{1,5}\" autocomplete=\"off\" value=\"" + std::to_string(seed) +
          "\"> <button>Roll with it</button> " + link("/", "New seed") + "</form>\n</div>\n</div>\n";
  body += "<p class=\"keys\"><kbd>1</kbd>-<kbd>7</kbd> choose a set.</p>\n";
  return sitePage("Bestiary", paper, body);
}

std::string indexPage(int seed, int set, const std::string& title, const CreatureTable& creatures, Paper paper) {
  std::string body = "<h1>" + htmlText(title) + "</h1>\n<nav data-jump=\"" + htmlText(jumpAddress(seed, set)) +
                     "\">" + menuLink(seed) + "</nav>\n";
  // Shown by the page's script, which filters the list as one types; without
  // the script the list is all there is.
  body += "<div class=\"find\" hidden><label for=\"find\">Find a creature by name</label> "
          "<input type=\"search\" id=\"find\" autocomplete=\"off\" aria-controls=\"entries\" "
          "aria-describedby=\"found\"> <span id=\"found\" aria-live=\"polite\"></span></div>\n";
  body += "<ol class=\"entries\" id=\"entries\">\n";
  for (int entry = 1; entry <= creatureCountOf(creatures); ++entry) {
    body += "<li>" + link(sheetAddress({.seed = seed, .set = set, .entry = entry}), utf8Of(creatures.at(static_cast<float>(entry)).name)) + "</li>\n";
  }
  body += "</ol>\n<p class=\"keys\">A letter jumps to the first creature whose name begins with it; "
          "<kbd>R</kbd> back to the menu.</p>\n";
  return sitePage(title, paper, body);
}

std::string habitatsPage(int seed, Paper paper) {
  const HabitatTable habitats = builtinHabitatTable();
  std::string body = "<h1>Animal encounters</h1>\n<nav>" + menuLink(seed) + "</nav>\n<ol class=\"entries habitats\">\n";
  for (int habitat = 1; habitat <= kHabitatCount; ++habitat) {
    body += "<li>" + link(sheetAddress({.seed = seed, .habitat = habitat, .place = 1}), utf8Of(habitats[habitat - 1].name)) + " " +
            link(tableAddress(seed, habitat), "2D6 table") + "</li>\n";
  }
  return sitePage("Animal encounters", paper, body + "</ol>\n");
}

std::string tablePage(int seed, int habitat, const EncounterTable& table, Paper paper) {
  const SheetSteps first{.seed = seed, .habitat = habitat, .place = 1};
  std::string body = "<nav>" + menuLink(seed) + keyLink(habitatsAddress(seed), "Esc", "Habitats", "Escape") +
                     keyLink(sheetAddress(first), "\u2192", "First animal", "ArrowRight") + "</nav>\n";
  // The table's heading names it for a screen reader as well; its rows stay
  // one line each and the box scrolls sideways instead.
  std::string section = encounterTableHtmlSection(table);
  const std::size_t opening = section.find("<table>");
  if (opening != std::string::npos) {
    section.insert(opening + 7, "<caption>Animals by 2D6 roll</caption>");
  }
  return sitePage("2D6 table, " + table.habitat, paper,
                  body + "<div class=\"encounters\">" + section + "</div>\n");
}

std::string sheetPage(const Sheet& sheet, const SheetSteps& steps, const SheetNeighbours& neighbours, Paper paper) {
  std::string nav = "<nav" + (neighbours.jump.empty() ? "" : " data-jump=\"" + htmlText(neighbours.jump) + "\"") +
                    ">" + menuLink(steps.seed);
  if (!neighbours.up.empty()) nav += keyLink(neighbours.up, "Esc", neighbours.upLabel, "Escape");
  if (!neighbours.previous.empty()) nav += keyLink(neighbours.previous, "\u2190", "Previous", "ArrowLeft");
  if (!neighbours.next.empty()) nav += keyLink(neighbours.next, "\u2192", "Next", "ArrowRight");
  if (!neighbours.table.empty()) nav += link(neighbours.table, "2D6 table");
  if (sheet.rerollable) {
    SheetSteps again = steps;
    ++again.rerolls;
    nav += keyLink(sheetAddress(again), "Space", "Reroll", " ");
  }
  nav += "<button type=\"button\" data-print>Print</button></nav>\n";
  std::string reading = "<nav class=\"reading\" aria-label=\"Read in the browser\"><span>Read as</span>";
  std::string downloads = "<nav class=\"downloads\" aria-label=\"Download\"><span>Download</span>";
  for (const OutputFormat& format : outputFormats()) {
    const std::string address = sheetAddress(steps, format.name, true);
    const std::string label(format.label);
    if (format.name == "text" || format.name == "markdown" || format.name == "json") {
      reading += link(sheetAddress(steps, format.name), label);
    }
    downloads += format.name == "doc" ? keyLink(address, "P", label, "P", true) : link(address, label, true);
  }
  downloads += "</nav>\n";
  reading += "</nav>\n";
  std::string keys = "<p class=\"keys\">";
  if (sheet.rerollable) keys += "<kbd>Space</kbd> reroll, ";
  if (!neighbours.jump.empty()) keys += "a letter jumps to the first creature whose name begins with it, ";
  keys += "<kbd>P</kbd> download the .DOC, <kbd>R</kbd> back to the menu.</p>\n";
  // The screen shows the sheet laid out to read; print gives the play sheet.
  return sitePage(sheet.name, paper,
                  nav + sheetView(sheet) + htmlSheetSection(sheet, steps.seed, "") + reading + downloads + keys);
}

std::string errorPage(int status, const std::string& message, Paper paper, std::optional<int> seed) {
  const std::string title = status == 404 ? "Not found" : status == 400 ? "Bad request" : "Error";
  return sitePage(title, paper,
                  "<h1>" + title + "</h1>\n<p>" + htmlText(message) + "</p>\n<nav>" + link(seed ? menuAddress(*seed) : "/", "Menu") +
                      "</nav>\n");
}

}  // namespace bestiary::web
