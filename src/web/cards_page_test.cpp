/*
 * Tests the card pages through Site, from a request's target to the status and body it answers.
 * Expected cards are produced by calling the format writers directly with the same seed and paper,
 * then compared with the download and with what the page embeds. Other tests cover refused
 * requests, names outside ASCII and the links that lead to the cards from other pages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/menu_sets.h"
#include "core/chosen_set.h"
#include "core/group_sheets.h"
#include "core/rolled_sheet.h"
#include "core/start_up_dice.h"
#include "formats/booklet_documents.h"
#include "formats/card_booklet.h"
#include "formats/sheet_group.h"
#include "sets/set_export.h"
#include "sets/set_file.h"
#include "sources/test_fixed_clock.h"
#include "web/site.h"

namespace bestiary::web {
namespace {

const testing::FixedClock kNoon(12 * 3600);

// Builds a new Site for each request, so no test depends on an earlier one. It has no user sets,
// and its paper is A4 unless the target names another.
WebResponse get(const std::string& target) { return Site({}, std::nullopt, Paper::a4, kNoon).respond({"GET", target}); }

// Counts occurrences that do not overlap, since each search starts after the last match. `part`
// must not be empty, or the search would never move on.
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
  return found;
}

// What lies between a document's <body> and </body>.
std::string bodyOf(const std::string& document) {
  // The 7 skips the opening tag's six characters and its line break.
  const std::size_t start = document.find("<body>\n") + 7;
  return document.substr(start, document.rfind("</body>") - start);
}

// A set's cards as the formats write them, and how many creatures it has.
std::pair<std::string, std::size_t> setCardsOf(int setNumber, int seed, Paper paper) {
  // Starts the dice from the seed and loads the set with them before writing, so the result can be
  // compared byte for byte with the site's answer for that seed. Entries are numbered from 1, and
  // all of them are included.
  const ChosenSet set{setNumber};
  RandomGenerator random = startUpDice(static_cast<std::uint16_t>(seed)).random;
  const std::unique_ptr<const CreatureTable> creatures = loadedSet(set, random);
  std::vector<int> entries;
  for (int entry = 1; entry <= creatureCountOf(*creatures); ++entry) entries.push_back(entry);
  std::string bytes;
  writeSetBooklet({set, *creatures, entries, seed, std::to_string(setNumber)}, *outputFormatNamed("html"),
                  StreamOptions{std::nullopt, true, paper, true, Layout::cards},
                  [&bytes](std::string_view piece) { bytes += piece; });
  return {bytes, entries.size()};
}

// The messages are looked for in the answered page, so quotes and apostrophes appear in their
// escaped form. Ranges depend on the request: entry 18 is refused because set 2 ends at 17, and a
// size without an individual to repeat is refused too.
TEST(CardsPage, BadCardsAreAnsweredWith400NamingTheValidValues) {
  const std::pair<const char*, const char*> cases[] = {
      {"/cards?seed=1", "cards are of set=N or habitat=N, or of a group"},
      {"/cards?seed=1&set=2&format=markdown", "format of cards is html"},
      {"/cards?seed=1&set=7", "sets are 1-6 (set 7, the animal encounters: see the habitats)"},
      {"/cards?seed=1&habitat=16", "habitat &quot;16&quot; is not valid"},
      {"/cards?seed=1&set=2&size=3", "size is of a group&#39;s cards"},
      {"/cards?seed=1&set=2&entry=18", "whole number 1-17"},
      {"/cards?seed=1&habitat=5&animal=0", "whole number 1-1000"},
      {"/cards?seed=1&profile=XYZ", "profile=CODE (six characters 0-9 or A-F)"},
      {"/cards?seed=1&profile=777777&size=51", "whole number 1-50"},
      {"/cards?seed=1&set=2&paper=b5", "paper is a4 or letter"},
      {"/cards?seed=1&set=2&format=html&download=2", "download is 1 or left out"},
  };
  for (const auto& [target, message] : cases) {
    const WebResponse response = get(target);
    EXPECT_EQ(response.status, 400) << target;
    EXPECT_NE(response.body.find(message), std::string::npos) << target << "\n" << response.body;
  }
  // Parameters it does not know change nothing.
  EXPECT_EQ(get("/cards?seed=1&set=2&colour=red").body, get("/cards?seed=1&set=2").body);
}

// Runs for both papers, since the paper affects the cards' layout as well as the command and links
// shown.
TEST(CardsPage, ASetsCardsAreTheFormatsBytesAndThePagePrintsThem) {
  for (const Paper paper : {Paper::a4, Paper::letter}) {
    const std::string paperName = paper == Paper::letter ? "letter" : "a4";
    const auto [expected, creatures] = setCardsOf(3, 42, paper);
    // With format and download the answer is the bare document; the same target without them,
    // requested below, gives the site's page around it.
    const WebResponse download = get("/cards?seed=42&set=3&paper=" + paperName + "&format=html&download=1");
    ASSERT_EQ(download.status, 200);
    EXPECT_EQ(download.body, expected) << paperName;
    const WebResponse page = get("/cards?seed=42&set=3&paper=" + paperName);
    ASSERT_EQ(page.status, 200);
    // A card per creature, each listed on screen with a link to its sheet.
    EXPECT_EQ(count(page.body, "<article class=\"cell card"), creatures);
    EXPECT_EQ(count(page.body, "<li><a href=\"/sheet?seed=42&amp;set=3&amp;entry="), creatures);
    // Only the body is compared, because the page has a head of its own.
    EXPECT_NE(page.body.find(bodyOf(expected)), std::string::npos) << "the page prints the download's cards";
    EXPECT_NE(page.body.find("<code>bestiary export 3 --booklet --format html --layout cards --paper " + paperName +
                             " --seed 42</code></footer>"),
              std::string::npos);
    EXPECT_NE(page.body.find("href=\"/cards?seed=42&amp;set=3&amp;paper=" + paperName +
                             "&amp;format=html&amp;download=1\" download>HTML</a>"),
              std::string::npos);
  }
}

// The expected group is built by hand with the same profile, size, seed and paper as the target,
// so any difference in the bytes comes from how the site assembles it.
TEST(CardsPage, AGroupsCardsAreTheFormatsBytesWithACardPerIndividual) {
  SheetGroup group;
  // The dice restart from seed 42 for every individual, so individuals differ only by their number
  // of rerolls.
  group.individuals = groupSheets(4, [](int rerolls) {
    RandomGenerator random = startUpDice(std::uint16_t{42}).random;
    return profileSheet("7A3F21", rerolls, random);
  });
  group.seed = 42;
  group.paper = Paper::letter;
  group.layout = Layout::cards;
  const std::string command = "bestiary profile 7A3F21 --group 4 --format html --paper letter --layout cards --seed 42";
  group.rollAgain = command;
  const std::string target = "/cards?seed=42&profile=7A3F21&size=4&paper=letter";
  EXPECT_EQ(get(target + "&format=html&download=1").body, groupCardsHtml(group));
  const WebResponse page = get(target);
  EXPECT_EQ(count(page.body, "<article class=\"cell card"), 4u);
  EXPECT_NE(page.body.find("<code>" + command + "</code></footer>"), std::string::npos);
  // Each individual links to its own sheet: that after its rerolls.
  const std::string rerolled = get("/cards?seed=42&set=2&entry=1&size=3").body;
  // The first individual has no rerolls, so the third, listed as "3.", is the sheet after two.
  EXPECT_NE(rerolled.find("<li><a href=\"/sheet?seed=42&amp;set=2&amp;entry=1&amp;rerolls=2\">3. "), std::string::npos)
      << rerolled;
}

TEST(CardsPage, NamesOutsideAsciiAreListedAsTheSetFileSpellsThem) {
  std::string csv = builtinSetFile(2);
  // Replaces the ten letters of "Allosaurus" and leaves the comma, so the row keeps its columns.
  // The new name holds é as two bytes, which must reach the page unchanged.
  csv.replace(csv.find("Allosaurus,"), 10, "Caf\xC3\xA9 Beast");
  const SetFileReading reading = readSetFile("Odd.csv", csv);
  // Stops the test if the file was not accepted, since the next line reads the set out of the
  // result.
  ASSERT_TRUE(reading.set);
  const std::vector<UserSet> sets = {*reading.set};
  // get() knows no user sets, so this test needs a Site of its own; the set added here is
  // requested as number 10.
  const Site site(sets, std::nullopt, Paper::a4, kNoon);
  const std::string page = site.respond({"GET", "/cards?seed=3&set=10"}).body;
  EXPECT_NE(page.find("entry=1\">Caf\xC3\xA9 Beast</a></li>"), std::string::npos) << page.substr(0, 4000);
}

// The set and table requests name no paper, yet their links carry the site's A4, in both the
// address and the command. The group's link has no paper parameter.
TEST(CardsPage, TheSetIndexTheTableAndTheGroupLinkTheirCards) {
  const std::pair<const char*, const char*> links[] = {
      {"/set?seed=42&set=3", "href=\"/cards?seed=42&amp;set=3&amp;paper=a4\">Cards to print</a> <code>bestiary "
                             "export 3 --booklet --format html --layout cards --paper a4 --seed 42</code>"},
      {"/table?seed=42&habitat=5", "href=\"/cards?seed=42&amp;habitat=5&amp;paper=a4\">Cards to print</a> <code>"
                                   "bestiary encounter 5 --table --booklet --format html --layout cards --paper a4"},
      {"/group?seed=42&habitat=5&animal=3", "href=\"/cards?seed=42&amp;habitat=5&amp;animal=3\">Cards to print</a>"},
  };
  for (const auto& [page, link] : links) EXPECT_NE(get(page).body.find(link), std::string::npos) << page;
  // A habitat's cards: the cover with the 2D6 table, then a card per animal.
  const WebResponse cards = get("/cards?seed=42&habitat=5");
  // Compares cards with listed animals instead of a fixed number, so the test holds however many
  // animals the habitat has.
  EXPECT_EQ(count(cards.body, "<article class=\"cell card"), count(cards.body, "<li><a href=\"/animal?"));
}

}  // namespace
}  // namespace bestiary::web
