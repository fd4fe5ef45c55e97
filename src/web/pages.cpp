/*
 * Builds the menu, set index, habitat, 2D6 table, sheet and error pages as HTML strings. Most
 * functions assemble a body and hand it to sitePage; the index and the sheet open the page with
 * openSitePage, append to that same string and finish with closeSitePage. Helpers whose names
 * begin with append write into a string under construction, the others return a piece to
 * concatenate. Addresses and texts stay plain until they are written into the page and are escaped
 * at that point, so a piece that is already markup must not pass through the escapers again.
 */
#include "web/pages.h"

#include "catalogue/builtin_catalogue.h"
#include "catalogue/habitat_table.h"
#include "catalogue/menu_sets.h"
#include "core/chosen_set.h"
#include "formats/html_sheet.h"
#include "sets/set_sources.h"
#include "text/cp437.h"
#include "web/group_page.h"
#include "web/sheet_view.h"
#include "web/site_page.h"
#include "web/wound_marks.h"

namespace bestiary::web {

namespace {

// A download link carries the download attribute, so a browser saves what
// it would otherwise show.
void appendLink(std::string& html, std::string_view address, std::string_view text, bool download = false) {
  // Address and text are both escaped here, so callers pass them plain, with a bare & between
  // parameters.
  html += "<a href=\"";
  appendHtmlEscaped(html, address);
  // Either branch first closes the quote that href opened; the attribute has to come before the
  // tag's end.
  html += download ? "\" download>" : "\">";
  appendHtmlEscaped(html, text);
  html += "</a>";
}

std::string link(const std::string& address, const std::string& text, bool download = false) {
  std::string html;
  appendLink(html, address, text, download);
  return html;
}

// The booklet of the page's set or table, to print, with the command that
// writes the same file.
// The same as cards, four to a page, follows: /cards takes the booklet's
// parameters, the command --layout cards.
std::string bookletLink(const std::string& address, const std::string& command) {
  // The address must begin with this path, because its length is what gets cut off to build the
  // second link: /booklet?seed=7&set=2 becomes /cards?seed=7&set=2.
  constexpr std::string_view bookletPath = "/booklet";
  constexpr std::string_view format = " --format html";
  std::string cardsCommand = command;
  // The command must contain the format text, as those of both callers do. The option goes in
  // right behind it, so "--format html --paper a4" becomes "--format html --layout cards --paper
  // a4".
  cardsCommand.insert(cardsCommand.find(format) + format.size(), " --layout cards");
  return "<nav class=\"booklet\" aria-label=\"Booklet\">" + link(address, "Booklet to print") + " <code>" +
         htmlText(command) + "</code> " + link("/cards" + address.substr(bookletPath.size()), "Cards to print") +
         " <code>" + htmlText(cardsCommand) + "</code></nav>\n";
}

// The paper as a command option here and as an address parameter below. The two must agree, since
// bookletLink presents the link and the command as two ways to the same file. A value other than
// letter counts as A4.
std::string paperOption(Paper paper) { return paper == Paper::letter ? " --paper letter" : " --paper a4"; }
std::string paperPart(Paper paper) { return paper == Paper::letter ? "&paper=letter" : "&paper=a4"; }

// The hints at the foot of the index and sheet pages name this key R, so they have to change along
// with it.
void appendMenuLink(std::string& html, int seed) { appendKeyLink(html, menuAddress(seed), "R", "Menu", "R"); }

std::string menuLink(int seed) {
  std::string html;
  appendMenuLink(html, seed);
  return html;
}

}  // namespace

// Collects the tiles in one string and sets them beside two forms. Both forms use GET, so their
// fields arrive as query parameters: the profile form carries the current seed along in a hidden
// field, the other sends the seed typed in.
std::string menuPage(int seed, std::span<const UserSet> userSets, Paper paper) {
  std::string tiles;
  const auto tile = [&tiles](const std::string& address, const std::string& number, const std::string& title,
                             bool keyed) {
    // The number goes in unescaped, as badge and as key, so it must stay plain digits; address and
    // title are escaped. A tile that is not keyed has no data-key attribute at all.
    tiles += "<li><a class=\"tile\" href=\"" + htmlText(address) + "\"" +
             (keyed ? " data-key=\"" + number + "\"" : std::string()) + "><span class=\"badge\">" + number +
             "</span> <span class=\"name\">" + htmlText(title) + "</span></a></li>\n";
  };
  // Sets count from 1 and the titles from 0, so set 1 takes kMenuTitles[0].
  for (int set = 1; set <= kCatalogueSets; ++set) {
    tile(indexAddress(seed, set), std::to_string(set), std::string(kMenuTitles[set - 1]), true);
  }
  // Badge and key are fixed at 7, the last key that the hint at the foot of the page names. The
  // loop above must therefore end before 7, or two tiles would claim the same key.
  tile(habitatsAddress(seed), "7", std::string(kMenuTitles[kEncounterChoice - 1]), true);
  // User sets are numbered on from kFirstUserSet in the order of the span, so a set's address
  // depends on its position there. They get no key.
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
  // The button sends the seed in the field, while the link beside it leads to the bare address
  // with no seed at all.
  body += "<form action=\"/\" method=\"get\"><label for=\"seed\">Seed</label> <input id=\"seed\" name=\"seed\" "
          "inputmode=\"numeric\" pattern=\"[0-9]{1,5}\" autocomplete=\"off\" value=\"" + std::to_string(seed) +
          "\"> <button>Roll with it</button> " + link("/", "New seed") + "</form>\n</div>\n</div>\n";
  body += "<p class=\"keys\"><kbd>1</kbd>-<kbd>7</kbd> choose a set.</p>\n";
  return sitePage("Bestiary", paper, body);
}

// Escapes straight into one growing string. The title is UTF-8 but the creatures' names are CP437,
// hence two different escaping calls; swapping them would garble letters outside ASCII.
std::string indexPage(int seed, int set, const std::string& title, const CreatureTable& creatures, Paper paper) {
  std::string page = openSitePage(title, paper);
  page += "<h1>";
  appendHtmlEscaped(page, title);
  page += "</h1>\n<nav data-jump=\"";
  appendHtmlEscaped(page, jumpAddress(seed, set));
  page += "\">";
  appendMenuLink(page, seed);
  page += "</nav>\n";
  // Shown by the page's script, which filters the list as one types; without
  // the script the list is all there is.
  page += "<div class=\"find\" hidden><label for=\"find\">Find a creature by name</label> "
          "<input type=\"search\" id=\"find\" autocomplete=\"off\" aria-controls=\"entries\" "
          "aria-describedby=\"found\"> <span id=\"found\" aria-live=\"polite\"></span></div>\n";
  // The id is what the search field's aria-controls refers to, so the two must stay the same.
  page += "<ol class=\"entries\" id=\"entries\">\n";
  // Entries count from 1, and the table is asked with a float, which holds whole numbers of this
  // size exactly.
  for (int entry = 1; entry <= creatureCountOf(creatures); ++entry) {
    page += "<li><a href=\"";
    appendSheetAddressHtml(page, {.seed = seed, .set = set, .entry = entry});
    page += "\">";
    appendHtmlOfCp437(page, creatures.at(static_cast<float>(entry)).name);
    page += "</a></li>\n";
  }
  page += "</ol>\n";
  // Link and command must carry the same set, seed and paper, or the printed command would write
  // another booklet than the link opens.
  page += bookletLink("/booklet?seed=" + std::to_string(seed) + "&set=" + std::to_string(set) + paperPart(paper),
                      "bestiary export " + std::to_string(set) + " --booklet --format html" + paperOption(paper) +
                          " --seed " + std::to_string(seed));
  page += "<p class=\"keys\">A letter jumps to the first creature whose name begins with it; "
          "<kbd>R</kbd> back to the menu.</p>\n";
  closeSitePage(page);
  return page;
}

std::string habitatsPage(int seed, Paper paper) {
  const HabitatTable habitats = builtinHabitatTable();
  std::string body = "<h1>Animal encounters</h1>\n<nav>" + menuLink(seed) + "</nav>\n<ol class=\"entries habitats\">\n";
  // Each habitat gets two links: its name leads to the sheet at place 1, the other to its 2D6
  // table. Habitats count from 1, the array from 0.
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
  // Each row opens its animal's sheet and its group of the number met.
  std::string section = encounterTableHtmlSection(table, "Open", [seed, habitat](const EncounterTableRow& row) {
    // The lowest roll of 2D6 is 2 while places count from 1, so roll 2 is place 1 and roll 12 is
    // place 11.
    const SheetSteps animal{.seed = seed, .habitat = habitat, .place = row.roll - 1};
    const std::string roll = std::to_string(row.roll);
    // The words Sheet and Group repeat in each row, so the labels add the roll to tell the links
    // apart when they are read aloud.
    return "<span class=\"open\"><a href=\"" + htmlText(sheetAddress(animal)) + "\" aria-label=\"Sheet, roll " + roll +
           "\">Sheet</a> <a href=\"" + htmlText(groupAddress({animal, std::nullopt})) + "\" aria-label=\"Group, roll " +
           roll + "\">Group</a></span>";
  });
  // HTML wants a caption as the table's first child, so it goes in directly behind the opening
  // tag, whose length is 7. A section without that exact tag is left as it is.
  const std::size_t opening = section.find("<table>");
  if (opening != std::string::npos) {
    section.insert(opening + 7, "<caption>Animals by 2D6 roll</caption>");
  }
  return sitePage("2D6 table, " + table.habitat, paper,
                  body + "<div class=\"encounters\">" + section + "</div>\n" +
                      bookletLink("/booklet?seed=" + std::to_string(seed) + "&habitat=" + std::to_string(habitat) + paperPart(paper),
                                  "bestiary encounter " + std::to_string(habitat) +
                                      " --table --booklet --format html" + paperOption(paper) + " --seed " +
                                      std::to_string(seed)));
}

namespace {

// The sheet page is the one written most: it goes into one string, links
// written as the page holds them; appendSheet writes the sheet's own parts.
template <typename AppendSheet>
std::string sheetPageAround(std::string_view name, bool rerollable, const SheetSteps& steps,
                            const SheetNeighbours& neighbours, Paper paper, AppendSheet appendSheet) {
  // appendSheet is called once, between the navigation and the reading links. It must append
  // complete elements to the string it is given, because the page is already open in it.
  std::string page = openSitePage(name, paper);
  page += "<nav";
  if (!neighbours.jump.empty()) {
    page += " data-jump=\"";
    appendHtmlEscaped(page, neighbours.jump);
    page += "\"";
  }
  page += ">";
  appendMenuLink(page, steps.seed);
  // Each key belongs to its link, so a neighbour left out here takes its key with it.
  if (!neighbours.up.empty()) appendKeyLink(page, neighbours.up, "Esc", neighbours.upLabel, "Escape");
  if (!neighbours.previous.empty()) appendKeyLink(page, neighbours.previous, "\u2190", "Previous", "ArrowLeft");
  if (!neighbours.next.empty()) appendKeyLink(page, neighbours.next, "\u2192", "Next", "ArrowRight");
  if (!neighbours.table.empty()) appendLink(page, neighbours.table, "2D6 table");
  if (rerollable) {
    // A reroll is a link to the same sheet with the count one higher, so 0 leads to 1. It works on
    // a copy because the reading and download links below must keep the count of the sheet on
    // show.
    SheetSteps again = steps;
    ++again.rerolls;
    page += "<a href=\"";
    appendSheetAddressHtml(page, again);
    page += "\" data-key=\" \"><kbd>Space</kbd> Reroll</a>";
  }
  page += "<button type=\"button\" data-print>Print</button>";
  page += kClearMarksButton;
  page += "</nav>\n";
  appendSheet(page);
  page += "<nav class=\"reading\" aria-label=\"Read in the browser\"><span>Read as</span>";
  for (const OutputFormat& format : outputFormats()) {
    // Only these three get a reading link; the order is that of outputFormats(), not of this test.
    if (format.name != "text" && format.name != "markdown" && format.name != "json") continue;
    page += "<a href=\"";
    appendSheetAddressHtml(page, steps, format.name);
    page += "\">";
    appendHtmlEscaped(page, format.label);
    page += "</a>";
  }
  page += "</nav>\n<nav class=\"downloads\" aria-label=\"Download\"><span>Download</span>";
  // Here no format is skipped, so the three above appear again. The last argument sets the
  // download address apart from the reading one.
  for (const OutputFormat& format : outputFormats()) {
    page += "<a href=\"";
    appendSheetAddressHtml(page, steps, format.name, true);
    // The key P goes to one format only, the one the hint below promises.
    page += format.name == "doc" ? "\" data-key=\"P\" download><kbd>P</kbd> " : "\" download>";
    appendHtmlEscaped(page, format.label);
    page += "</a>";
  }
  page += "</nav>\n<p class=\"keys\">";
  // The hints follow the same conditions as the links and data-jump above, so that no key is named
  // that this page lacks.
  if (rerollable) page += "<kbd>Space</kbd> reroll, ";
  if (!neighbours.jump.empty()) page += "a letter jumps to the first creature whose name begins with it, ";
  page += "<kbd>P</kbd> download the .DOC, <kbd>R</kbd> back to the menu.</p>\n";
  closeSitePage(page);
  return page;
}

// The screen shows the sheet laid out to read; print gives the play sheet.
void appendSheetParts(std::string& html, const Sheet& sheet, int seed) {
  // Both versions go into the page one after the other, so a change to what a sheet shows may be
  // needed in both.
  appendSheetView(html, sheet);
  appendHtmlSheetSection(html, sheet, seed, "", true);
}

}  // namespace

std::string sheetPage(const Sheet& sheet, const SheetSteps& steps, const SheetNeighbours& neighbours, Paper paper) {
  return sheetPageAround(sheet.name, sheet.rerollable, steps, neighbours, paper,
                         [&](std::string& page) { appendSheetParts(page, sheet, steps.seed); });
}

std::string errorPage(int status, const std::string& message, Paper paper, std::optional<int> seed) {
  // Any status but 404 and 400 is titled Error. Below, the seed is tested for being present and
  // not for its value, so seed 0 still leads to its own menu.
  const std::string title = status == 404 ? "Not found" : status == 400 ? "Bad request" : "Error";
  return sitePage(title, paper,
                  "<h1>" + title + "</h1>\n<p>" + htmlText(message) + "</p>\n<nav>" + link(seed ? menuAddress(*seed) : "/", "Menu") +
                      "</nav>\n");
}

}  // namespace bestiary::web
