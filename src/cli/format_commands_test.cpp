/*
 * Runs whole command lines and checks the JSON, Markdown, HTML and text they give, often by
 * playing two commands against each other: a seed rolls the same creatures each time, so an export
 * must equal a sheet, and a table's rows must equal the animals of a counted encounter. outputOf
 * also demands exit status 0 and an empty error stream, so a test that uses it checks success on
 * the way. Refusals and the booklet comparison call run directly, and the paper test goes down to
 * runCommandLine because it has to set the environment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/test_run.h"

// The formats written from sheet models and the habitat encounter table, as
// the commands give them.

namespace bestiary::cli {
namespace {

using nlohmann::json;
using testing::run;
using testing::ScratchDirectory;

// The expectations do not stop the test, so after a failed command the caller still gets whatever
// was written to the output.
std::string outputOf(const std::vector<std::string>& arguments) {
  const auto result = run(arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.err.empty()) << result.err;
  return result.out;
}

// Moves on one character after each match, so overlapping matches count too: "aa" is found twice
// in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(SheetJson, FromTheCommandReadsBackAsTheSheetShowsIt) {
  const json sheet = json::parse(outputOf({"sheet", "5", "tarasque", "--seed", "42", "--format", "json"}));
  ASSERT_TRUE(sheet.is_object());
  EXPECT_EQ(sheet["format_version"], 2);
  EXPECT_EQ(sheet["seed"], 42);
  EXPECT_EQ(sheet["title"], "Tarasque - P9R300");
  EXPECT_EQ(sheet["mode"], "A");
  EXPECT_EQ(sheet["attributes"]["strength"]["value"], 27);
  EXPECT_EQ(sheet["attributes"]["strength"]["modifier"], 7);
  EXPECT_EQ(sheet["attributes"]["intelligence"]["modifier"], -1);
  EXPECT_EQ(sheet["weight_shown"]["value"], 900);
  EXPECT_EQ(sheet["weight_shown"]["unit"], "kg");
  // Both outer elements are pairs that begin with a string, so nlohmann builds an object from
  // them, while {"C", "1", "2"} becomes an array.
  EXPECT_EQ(sheet["range"], json({{"reaches", {"C", "1", "2"}}, {"to_hit", 3}}));
  EXPECT_EQ(sheet["source"], "set");
  EXPECT_EQ(sheet["set_number"], 5);
  EXPECT_EQ(sheet["entry"], 10);
  EXPECT_EQ(sheet["melee_level"], 4);
  // For a creature of a set the key is absent altogether, not null.
  EXPECT_FALSE(sheet.contains("animal"));
  // The same creature in every other way of asking for it.
  const std::string text = outputOf({"sheet", "5", "10", "--seed", "42"});
  // Entry 10 is the tarasque by number, and its text row must show the 27 and 7 that the JSON gave
  // for strength.
  EXPECT_NE(text.find("STRENGTH   : 27│ 7│"), std::string::npos);
}

// Rolled from the clock, the JSON records the seed the clock came to, and that
// seed rolls the same creature again.
TEST(SheetJson, TheRecordedSeedRollsTheSameSheet) {
  const json clocked = json::parse(outputOf({"sheet", "3", "1", "--format", "json"}));
  ASSERT_TRUE(clocked["seed"].is_number_integer()) << clocked["seed"];
  const int seed = clocked["seed"];
  // The seed stays within 16 bits, also when it comes from the clock.
  EXPECT_GE(seed, 0);
  EXPECT_LE(seed, 65535);
  // Compares the complete documents, the recorded seed included, so one field rolled differently
  // fails the test.
  EXPECT_EQ(json::parse(outputOf({"sheet", "3", "1", "--seed", std::to_string(seed), "--format", "json"})), clocked);
}

TEST(EncounterJson, SeveralAnimalsAreOneArrayInTheOrderOfTheStream) {
  const json animals = json::parse(outputOf({"encounter", "5", "--count", "3", "--seed", "7", "--format", "json"}));
  ASSERT_TRUE(animals.is_array());
  ASSERT_EQ(animals.size(), 3u);
  const std::string text = outputOf({"encounter", "5", "--count", "3", "--seed", "7"});
  // Where the search for the next name starts; it only moves forward, which is what checks the
  // order.
  std::size_t from = 0;
  for (const json& animal : animals) {
    EXPECT_EQ(animal["seed"], 7);
    EXPECT_EQ(animal["habitat"], "Grassland, Savanna");
    EXPECT_EQ(animal["skills"], animal["animal"]["behaviour"]);
    // Each name closes its own record in the text stream, in the same order.
    // (The record keeps the blanks the JSON name is trimmed of.)
    const std::size_t at = text.find(animal["name"].get<std::string>() + "\n", from);
    ASSERT_NE(at, std::string::npos) << animal["name"];
    // Searching backwards from the name finds the nearest record start before it, which is the
    // record the name belongs to.
    const std::size_t record = text.rfind("\nCT,1\n", at);
    ASSERT_NE(record, std::string::npos);
    // The marker is six characters long, so record + 6 is the first character after it; nothing
    // but blanks may stand between there and the name.
    EXPECT_EQ(text.find_first_not_of(' ', record + 6), at) << animal["name"];
    // Moves past this match, so two animals of the same name need two records in the text.
    from = at + 1;
  }
  // A list was asked for: one animal is an array of one.
  const json one = json::parse(outputOf({"encounter", "5", "--seed", "7", "--format", "json"}));
  ASSERT_TRUE(one.is_array());
  EXPECT_EQ(one.size(), 1u);
  // The count does not change the roll: the first of three animals is the same as one rolled alone
  // with that seed.
  EXPECT_EQ(one[0], animals[0]);
}

TEST(SheetDocuments, SeveralAnimalsMakeOneMarkdownAndOneHtmlDocument) {
  const std::string markdown = outputOf({"encounter", "9", "--count", "4", "--seed", "3", "--format", "markdown"});
  // The newline put in front lets a heading on the very first line count. The blank after the
  // single # keeps "## Attacks" out of this count.
  EXPECT_EQ(countOf("\n" + markdown, "\n# "), 4u);
  EXPECT_EQ(countOf(markdown, "\n## Attacks\n"), 4u);
  const std::string html = outputOf({"encounter", "9", "--count", "4", "--seed", "3", "--format", "html"});
  // Four animals share one HTML frame, so the doctype and the closing tag occur once while the
  // sections occur four times.
  EXPECT_EQ(countOf(html, "<!DOCTYPE html>"), 1u);
  EXPECT_EQ(countOf(html, "</html>"), 1u);
  EXPECT_EQ(countOf(html, "<section class=\"sheet\">"), 4u);
}

TEST(Export, WritesEachFormatUnderTheSafeNameWithTheSheetsContent) {
  struct Case {
    const char* format;
    const char* extension;
  };
  // The extension is not always the format's name: markdown gives .md and text gives .txt.
  for (const Case& c : {Case{"json", ".json"}, Case{"markdown", ".md"}, Case{"html", ".html"}, Case{"text", ".txt"}}) {
    ScratchDirectory scratch;
    const std::string directory = scratch.path().string();
    const std::string names =
        outputOf({"export", "2", "allo", "15", "--seed", "42", "--format", c.format, "--dir", directory});
    const std::string allosaurus = std::string("Allosaurus") + c.extension;
    const std::string rex = std::string("Tyrannosaurus Rex") + c.extension;
    // One path per line, in the order the creatures were asked for: "allo" is a beginning that
    // picks Allosaurus, 15 is an entry number.
    EXPECT_EQ(names, directory + "/" + allosaurus + "\n" + directory + "/" + rex + "\n");
    EXPECT_EQ(scratch.files(), (std::vector<std::string>{allosaurus, rex})) << c.format;
    // The second creature exported still equals the sheet rolled alone with seed 42, so rolling
    // the first one must leave no trace in it.
    EXPECT_EQ(scratch.file(rex), outputOf({"sheet", "2", "15", "--seed", "42", "--format", c.format})) << c.format;
  }
}

// Two dice give the eleven sums 2 to 12, so a table needs eleven animals and row i belongs to roll
// i + 2: row 0 to a roll of 2, row 10 to a roll of 12.
TEST(EncounterTable, RowsAreTheFirstElevenAnimalsOfTheStream) {
  const json table = json::parse(outputOf({"encounter", "12", "--table", "--seed", "99", "--format", "json"}));
  const json animals =
      json::parse(outputOf({"encounter", "12", "--count", "11", "--seed", "99", "--format", "json"}));
  EXPECT_EQ(table["seed"], 99);
  EXPECT_EQ(table["habitat"], "Shoreline, Coast");
  ASSERT_EQ(table["rows"].size(), 11u);
  for (std::size_t i = 0; i < 11; ++i) {
    const json& row = table["rows"][i];
    const json& animal = animals[i];
    EXPECT_EQ(row["roll"], i + 2);
    EXPECT_EQ(row["name"], animal["name"]);
    EXPECT_EQ(row["weight_kg"], animal["weight_kg"]);
    EXPECT_EQ(row["number_met"], animal["animal"]["number_met"]);
    // The row's single damage figure must be that of the last entry in the sheet's attack rolls.
    EXPECT_EQ(row["damage_highest"], animal["attack"]["rolls"].back()["damage"]);
    // One shape per key, in a row as on the sheet.
    for (const char* key : {"weight_shown", "wounds", "attack"}) EXPECT_EQ(row[key], animal[key]) << key;
    for (const char* key : {"type", "subtype", "social", "movement"}) EXPECT_EQ(row[key], animal["animal"][key]) << key;
  }
}

TEST(EncounterTable, EveryTableFormatShowsTheElevenRows) {
  const std::string text = outputOf({"encounter", "5", "--table", "--seed", "42"});
  // The first line alone is compared, as a whole, so nothing may follow the seed in the caption.
  EXPECT_EQ(text.substr(0, text.find('\n')), "Habitat 5: Grassland, Savanna, encounter 8-, seed 42");
  // Caption and headings, each animal on two lines (three where its description wraps), the legend.
  EXPECT_GE(countOf(text, "\n"), 2u + 22u + 2u);
  EXPECT_NE(text.find("\nMet: how many are met."), std::string::npos);
  const std::string markdown = outputOf({"encounter", "5", "--table", "--seed", "42", "--format", "markdown"});
  EXPECT_EQ(countOf(markdown, "\n|"), 13u);  // headings, the delimiter row, eleven rows
  const std::string html = outputOf({"encounter", "5", "--table", "--seed", "42", "--format", "html"});
  // One heading row and eleven animals; HTML has no delimiter row, hence one fewer than in
  // Markdown.
  EXPECT_EQ(countOf(html, "<tr>"), 12u);
}

// A booklet is one document: title and seed, contents linking to every
// creature, then the sheets in the order of the contents.
TEST(Booklet, ASetIsOneFileWithContentsLinkingToEverySheet) {
  ScratchDirectory scratch;
  // The test does not create new/print, so the export has to make the nested directories itself.
  const std::string directory = scratch.path().string() + "/new/print";
  const std::string names = outputOf({"export", "2", "--booklet", "--format", "html", "--seed", "9", "--dir", directory});
  ASSERT_EQ(scratch.files().size(), 1u);
  EXPECT_EQ(names, directory + "/2-Dinosaurs.html\n");
  const std::string booklet = scratch.file("new/print/2-Dinosaurs.html");
  // Joins three single sheets into one JSON array, with a comma before each but the first. They
  // are rolled without a seed, and only their names are used, so they need not match the booklet's
  // seed 9.
  const json sheets = json::parse("[" + [] {
    std::string joined;
    for (int entry = 1; entry <= 3; ++entry) {
      joined += (entry > 1 ? "," : "") + outputOf({"sheet", "2", std::to_string(entry), "--format", "json"});
    }
    return joined;
  }() + "]");
  EXPECT_NE(booklet.find("<h1>Set 2 Dinosaurs</h1><p>Seed 9</p>"), std::string::npos);
  // The search for sheets starts at the contents and then continues from the section found last,
  // so a sheet out of order is not found.
  std::size_t at = booklet.find("<h2>Contents</h2>");
  ASSERT_NE(at, std::string::npos);
  for (int entry = 1; entry <= 3; ++entry) {
    const std::string anchor = "creature-" + std::to_string(entry);
    const std::string name = sheets[entry - 1]["name"];
    // The link's target and the section's id are built from the same anchor, so a link that leads
    // nowhere fails here or at the section below.
    EXPECT_NE(booklet.find("<a href=\"#" + anchor + "\">" + name + "</a>"), std::string::npos) << name;
    const std::size_t section = booklet.find("<section class=\"sheet\" id=\"" + anchor + "\"><h1>" + name, at);
    ASSERT_NE(section, std::string::npos) << name;
    at = section;
  }
  // A creature's own command names its set, its entry and the booklet's seed, here for entry 3.
  EXPECT_NE(booklet.find("bestiary sheet 2 3 --seed 9"), std::string::npos);
}

TEST(Booklet, AHabitatBookletStartsWithItsTable) {
  const std::string markdown =
      outputOf({"encounter", "5", "--count", "2", "--booklet", "--format", "markdown", "--seed", "3"});
  const json animals = json::parse(outputOf({"encounter", "5", "--count", "2", "--format", "json", "--seed", "3"}));
  const std::size_t table = markdown.find("# Habitat 5: Grassland, Savanna, encounter 8-, seed 3");
  const std::size_t first = markdown.find("<a id=\"creature-1\"></a>");
  ASSERT_NE(table, std::string::npos);
  ASSERT_NE(first, std::string::npos);
  // The first sheet's anchor marks where the sheets begin, and the table's caption has to stand
  // before it.
  EXPECT_LT(table, first);
  EXPECT_NE(markdown.find("1. [" + animals[0]["name"].get<std::string>() + "](#creature-1)"), std::string::npos);
  // The closing backtick right after the seed means that this command carries no further options.
  EXPECT_NE(markdown.find("`bestiary encounter 5 --count 2 --seed 3`"), std::string::npos);
}

// The first three cases ask for a booklet without a format, or in JSON; the last is no booklet but
// a sheet on a paper that is not offered. Each must be refused as a usage error, exit status 64.
TEST(Booklet, OnlyHtmlAndMarkdown) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"encounter", "5", "--booklet"}, {"export", "2", "--booklet", "--format", "json"},
        {"encounter", "5", "--table", "--booklet", "--format", "json"}, {"sheet", "2", "1", "--paper", "legal"}}) {
    const auto result = run(arguments);
    EXPECT_EQ(result.status, 64) << arguments[1] << " " << result.err;
  }
}

// Every row of a booklet's table has its sheet in the booklet: the table's
// booklet has all eleven, a shorter one a table of the animals it holds.
TEST(Booklet, ItsTableHoldsTheAnimalsItHasSheetsFor) {
  const std::string whole = run({"encounter", "5", "--table", "--booklet", "--format", "markdown", "--seed", "3"}).out;
  // The same booklet as --count 11, but for the command that rolls it again.
  std::string asCount = whole;
  const std::string table = "--table --booklet";
  // The new text does not contain the old, so searching on from the same position finds the next
  // occurrence and the loop ends.
  for (std::size_t at = asCount.find(table); at != std::string::npos; at = asCount.find(table, at)) {
    asCount.replace(at, table.size(), "--count 11 --booklet");
  }
  // Proves that the command was found and replaced; without it the comparison below could pass
  // with no command in the booklet.
  EXPECT_NE(asCount, whole);
  EXPECT_EQ(asCount, run({"encounter", "5", "--count", "11", "--booklet", "--format", "markdown", "--seed", "3"}).out);
  // The rows of the table: from its heading row to the blank line after it.
  const auto rows = [](const std::string& markdown) {
    const std::size_t start = markdown.find("| 2D6 |");
    const std::string table = markdown.substr(start, markdown.find("\n\n", start) - start);
    // The slice ends before the blank line, so its last row has no newline. Heading, delimiter row
    // and eleven animals are 13 lines with 12 newlines, and taking 1 off leaves the 11 animals.
    return static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')) - 1;
  };
  EXPECT_EQ(rows(whole), 11u);
  EXPECT_EQ(rows(run({"encounter", "5", "--count", "6", "--booklet", "--format", "markdown", "--seed", "3"}).out), 6u);
}

// Without --paper a command prints on the locale's paper, as the program's
// entry point read it from the environment; --paper outranks it.
TEST(Paper, TheLocalesUnlessOneIsGiven) {
  // Fixes format and seed, so that two results for the same command can differ only by the paper.
  const auto html = [](std::vector<std::string> arguments, Paper localePaper) {
    arguments.insert(arguments.end(), {"--format", "html", "--seed", "1"});
    std::ostringstream out;
    std::ostringstream err;
    CommandLineEnvironment environment;
    environment.localePaper = localePaper;
    EXPECT_EQ(runCommandLine(arguments, out, err, environment).exitStatus, 0) << err.str();
    return out.str();
  };
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"sheet", "2", "1"}, {"encounter", "5", "--table", "--booklet"}}) {
    std::vector<std::string> onA4 = command;
    onA4.insert(onA4.end(), {"--paper", "a4"});
    std::vector<std::string> onLetter = command;
    onLetter.insert(onLetter.end(), {"--paper", "letter"});
    // With no --paper the locale must show in the output; if it did not, the two checks below
    // would hold whatever the option did.
    EXPECT_NE(html(command, Paper::letter), html(command, Paper::a4)) << command[0];
    // The locale is the opposite of the option, so equal output means that --paper won.
    EXPECT_EQ(html(command, Paper::letter), html(onLetter, Paper::a4)) << command[0];
    EXPECT_EQ(html(command, Paper::a4), html(onA4, Paper::letter)) << command[0];
  }
}

}  // namespace
}  // namespace bestiary::cli
