#include "web/pages.h"

#include "catalogue/builtin_catalogue.h"
#include "catalogue/habitat_table.h"
#include "catalogue/menu_sets.h"
#include "core/chosen_set.h"
#include "formats/html_sheet.h"
#include "sets/set_sources.h"
#include "text/cp437.h"
#include "web/site_page.h"

namespace bestiary::web {

namespace {

std::string link(const std::string& address, const std::string& text) {
  return "<a href=\"" + htmlText(address) + "\">" + htmlText(text) + "</a>";
}

std::string menuLink(int seed) { return keyLink(menuAddress(seed), "R", "Menu", "R"); }

}  // namespace

std::string menuPage(int seed, std::span<const UserSet> userSets, Paper paper) {
  std::string body = "<h1>Bestiary</h1>\n<nav><span>Seed " + std::to_string(seed) + "</span>" +
                     link("/", "New seed") + "</nav>\n<ul class=\"choices\">\n";
  for (int set = 1; set <= kCatalogueSets; ++set) {
    const std::string number = std::to_string(set);
    body += "<li>" + keyLink(indexAddress(seed, set), number, std::string(kMenuTitles[set - 1]), number) + "</li>\n";
  }
  body += "<li>" + keyLink(habitatsAddress(seed), "7", std::string(kMenuTitles[kEncounterChoice - 1]), "7") +
          "</li>\n";
  for (std::size_t i = 0; i < userSets.size(); ++i) {
    const int set = kFirstUserSet + static_cast<int>(i);
    body += "<li>" + link(indexAddress(seed, set), std::to_string(set) + ". " + utf8Of(userSets[i].title)) +
            "</li>\n";
  }
  body += "</ul>\n<form action=\"/profile\" method=\"get\"><label>Character profile "
          "<input name=\"code\" required minlength=\"6\" maxlength=\"6\" pattern=\"[0-9A-Fa-f]{6}\" "
          "placeholder=\"777777\" title=\"six characters 0-9 or A-F: strength, dexterity, endurance, "
          "intelligence, education, social standing\"></label> <input type=\"hidden\" name=\"seed\" value=\"" +
          std::to_string(seed) + "\"><button>Make its creature</button></form>\n";
  body += "<form action=\"/\" method=\"get\"><label>Seed <input name=\"seed\" inputmode=\"numeric\" "
          "pattern=\"[0-9]{1,5}\" value=\"" + std::to_string(seed) + "\"></label> <button>Roll with it</button></form>\n";
  body += "<p class=\"keys\"><kbd>1</kbd>-<kbd>7</kbd> choose a set.</p>\n";
  return sitePage("Bestiary", paper, body);
}

std::string indexPage(int seed, int set, const std::string& title, const CreatureTable& creatures, Paper paper) {
  std::string body = "<h1>" + htmlText(title) + "</h1>\n<nav data-jump=\"" + htmlText(jumpAddress(seed, set)) +
                     "\">" + menuLink(seed) + "</nav>\n<ol class=\"entries\">\n";
  for (int entry = 1; entry <= creatureCountOf(creatures); ++entry) {
    body += "<li>" + link(sheetAddress({.seed = seed, .set = set, .entry = entry}), utf8Of(creatures.at(static_cast<float>(entry)).name)) + "</li>\n";
  }
  body += "</ol>\n<p class=\"keys\">A letter jumps to the first creature whose name begins with it; "
          "<kbd>R</kbd> back to the menu.</p>\n";
  return sitePage(title, paper, body);
}

std::string habitatsPage(int seed, Paper paper) {
  const HabitatTable habitats = builtinHabitatTable();
  std::string body = "<h1>Animal encounters</h1>\n<nav>" + menuLink(seed) + "</nav>\n<ol class=\"entries\">\n";
  for (int habitat = 1; habitat <= kHabitatCount; ++habitat) {
    body += "<li>" + link(sheetAddress({.seed = seed, .habitat = habitat, .place = 1}), utf8Of(habitats[habitat - 1].name)) + " (" +
            link(tableAddress(seed, habitat), "2D6 table") + ")</li>\n";
  }
  return sitePage("Animal encounters", paper, body + "</ol>\n");
}

std::string tablePage(int seed, int habitat, const EncounterTable& table, Paper paper) {
  const SheetSteps first{.seed = seed, .habitat = habitat, .place = 1};
  std::string body = "<nav>" + menuLink(seed) + keyLink(habitatsAddress(seed), "Esc", "Habitats", "Escape") +
                     keyLink(sheetAddress(first), "\u2192", "First animal", "ArrowRight") + "</nav>\n";
  return sitePage("2D6 table, " + utf8Of(table.habitat), paper, body + encounterTableHtmlSection(table));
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
  std::string downloads = "<nav class=\"downloads\">Download";
  for (const OutputFormat& format : outputFormats()) {
    const std::string address = sheetAddress(steps, format.name);
    const std::string label(format.label);
    downloads += format.name == "doc" ? keyLink(address, "P", label, "P") : link(address, label);
  }
  downloads += "</nav>\n";
  std::string keys = "<p class=\"keys\">";
  if (sheet.rerollable) keys += "<kbd>Space</kbd> reroll, ";
  if (!neighbours.jump.empty()) keys += "a letter jumps to the first creature whose name begins with it, ";
  keys += "<kbd>P</kbd> download the .DOC, <kbd>R</kbd> back to the menu.</p>\n";
  return sitePage(utf8Of(sheet.name), paper, nav + htmlSheetSection(sheet, steps.seed, "") + downloads + keys);
}

std::string errorPage(int status, const std::string& message, Paper paper) {
  const std::string title = status == 404 ? "Not found" : status == 400 ? "Bad request" : "Error";
  return sitePage(title, paper,
                  "<h1>" + title + "</h1>\n<p>" + htmlText(message) + "</p>\n<nav>" + link("/", "Menu") +
                      "</nav>\n");
}

}  // namespace bestiary::web
