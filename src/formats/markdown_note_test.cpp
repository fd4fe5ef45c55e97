/*
 * Checks the notes writer by taking its text apart again. split() cuts a note into front matter
 * fields and body, and rowsUnder() turns the tables under a heading into cells, so that tests can
 * compare single values instead of whole notes. The sheets start from sampleSheet() or setSheet()
 * and are changed where a case needs it. The file name test hands one set of taken names from call
 * to call, so the order of its calls matters.
 */
#include "formats/markdown_note.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "formats/test_sample_sheet.h"

namespace bestiary {
namespace {

using testing::sampleSheet;

// A creature from a numbered set instead of a generated animal: entry 12 of set 3. Its name
// carries a colon, quotes, a hash sign and trailing blanks, so it tests both the quoting and the
// trimming.
Sheet setSheet() {
  Sheet sheet = sampleSheet("Wolf: \"the #1\"  ");
  sheet.animal.reset();
  sheet.origin = {3, "Earth Animals", 12, "", 0};
  return sheet;
}

// The front matter's lines "key: value" (a nested key as "wounds.minor"),
// and the body after it.
struct SplitNote {
  std::map<std::string, std::string> fields;
  std::string body;
};

SplitNote split(const std::string& note) {
  SplitNote split;
  EXPECT_EQ(note.rfind("---\n", 0), 0u) << note;
  // The search starts at 3, the line break that ends the opening "---", and end is the line break
  // before the closing one. The YAML is thus the end - 4 characters from 4 on, and the body starts
  // five characters after end.
  const auto end = note.find("\n---\n", 3);
  EXPECT_NE(end, std::string::npos) << note;
  std::istringstream yaml(note.substr(4, end - 4));
  std::string parent;
  for (std::string line; std::getline(yaml, line);) {
    // The first ": " parts key and value, so a value that holds another one stays whole. A line
    // like "wounds:" has no blank after its colon and becomes the parent, under which "  minor:
    // 10" is stored as "wounds.minor".
    const auto colon = line.find(": ");
    if (line.starts_with("  ") && colon != std::string::npos) {
      split.fields[parent + "." + line.substr(2, colon - 2)] = line.substr(colon + 2);
    } else if (colon != std::string::npos) {
      split.fields[line.substr(0, colon)] = line.substr(colon + 2);
    } else if (line.ends_with(":")) {
      parent = line.substr(0, line.size() - 1);
    }
  }
  split.body = note.substr(end + 5);
  return split;
}

// The cells of every table row under a heading, split at unescaped pipes.
std::vector<std::vector<std::string>> rowsUnder(const std::string& body, const std::string& heading) {
  std::vector<std::vector<std::string>> rows;
  // A missing heading makes find give npos, on which substr throws std::out_of_range, so it cannot
  // pass for an empty table.
  std::istringstream in(body.substr(body.find("## " + heading)));
  std::string line;
  std::getline(in, line);
  // Reading goes on to the next level-2 heading, so tables that share a heading end up in one
  // list. "Attributes" has two: rows 0 and 1 are the first one's header and values, rows 2 and 3
  // the second one's.
  while (std::getline(in, line) && !line.starts_with("## ")) {
    if (!line.starts_with("|") || line.find("---") != std::string::npos) continue;
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {
      if (line[i] == '\\') {
        // The i++ here and the loop's ++i step over the backslash and the character after it
        // together, so "\|" does not end the cell.
        cell += line.substr(i++, 2);
      } else if (line[i] == '|') {
        // Drops one blank at each side: " Skull " becomes "Skull" and a cell of two blanks becomes
        // empty. A cell without any character would make substr(1) throw.
        cells.push_back(cell.substr(1, cell.size() - 2));
        cell.clear();
      } else {
        cell += line[i];
      }
    }
    rows.push_back(cells);
  }
  return rows;
}

TEST(MarkdownNote, FrontMatterHoldsTheSheetsNumbers) {
  const SplitNote note = split(markdownNote(setSheet(), 42));
  const std::map<std::string, std::string> expected = {
      {"name", R"("Wolf: \"the #1\"")"},
      {"set", "\"Earth Animals\""},
      {"set_number", "3"},
      {"entry", "12"},
      {"seed", "42"},
      {"roll_again", "\"bestiary sheet 3 12 --seed 42 --format markdown --markdown-style notes\""},
      {"strength", "8"},
      {"strength_mod", "0"},
      {"intelligence", "3"},
      {"intelligence_mod", "-1"},
      {"armour", "1"},
      {"move", "7"},
      {"weight_kg", "360.8"},
      {"reach", "\"C,1\""},
      {"to_hit", "6"},
      {"wounds.armor", "1"},
      {"wounds.minor", "10"},
      {"wounds.wounded", "9"},
      {"wounds.serious", "8"},
  };
  // The "<absent>" makes a missing key a plain mismatch, where at() alone would throw and hide the
  // remaining keys.
  for (const auto& [key, value] : expected) EXPECT_EQ(note.fields.count(key) ? note.fields.at(key) : "<absent>", value) << key;
  EXPECT_FALSE(note.fields.contains("habitat"));
}

TEST(MarkdownNote, AnAnimalNamesItsHabitatAndANoteWithoutSeedHasNoCommand) {
  Sheet sheet = sampleSheet();
  // Without armour the front matter still holds a number, 0, while the table cell reads "none".
  sheet.hasArmour = false;
  const SplitNote note = split(markdownNote(sheet, std::nullopt));
  EXPECT_EQ(note.fields.at("habitat"), "\"Grassland, Savanna\"");
  EXPECT_EQ(note.fields.at("habitat_number"), "5");
  EXPECT_EQ(note.fields.at("armour"), "0");
  EXPECT_FALSE(note.fields.contains("seed"));
  EXPECT_FALSE(note.fields.contains("roll_again"));
  EXPECT_EQ(rowsUnder(note.body, "Attributes")[3][0], "none");
}

TEST(MarkdownNote, StatBlockCellsHoldTheSheetWithFewEscapes) {
  const std::string note = markdownNote(sampleSheet(), 7);
  const std::string body = split(note).body;
  const auto attributes = rowsUnder(body, "Attributes");
  ASSERT_EQ(attributes.size(), 4u);
  EXPECT_EQ(attributes[0], (std::vector<std::string>{"Strength", "Dexterity", "Endurance", "Intelligence"}));
  EXPECT_EQ(attributes[1], (std::vector<std::string>{"8 (+0)", "9 (+0)", "10 (+1)", "3 (-1)"}));
  EXPECT_EQ(attributes[3], (std::vector<std::string>{"1", "7", "360.8 kg", "C,1 6+"}));
  const auto locations = rowsUnder(body, "Hit locations");
  ASSERT_EQ(locations.size(), 11u);
  EXPECT_EQ(locations[1], (std::vector<std::string>{"3,4", "Skull", "-2", "27"}));
  EXPECT_EQ(locations[10], (std::vector<std::string>{"", "Vitals", "-2", "36"}));
  EXPECT_EQ(rowsUnder(body, "Wounds")[1], (std::vector<std::string>{"1", "10", "9", "8"}));
  EXPECT_EQ(rowsUnder(body, "Attacks")[1][0], "Teeth");
  EXPECT_EQ(rowsUnder(body, "Attacks")[1][11], "18");
  EXPECT_EQ(rowsUnder(body, "Wound effects")[3][3], "Crippled! Incapacitated!");
  EXPECT_NE(body.find("**Abilities:** Tracking\\_4 \\[night\\] \\`sight\\`\n"), std::string::npos) << body;
  EXPECT_NE(body.find("the alpha \\<leads> & the rest follow."), std::string::npos) << body;
  for (const char* needless : {"\\!", "\\#", "\\>", "<a id", "\n# "}) EXPECT_EQ(note.find(needless), std::string::npos) << needless;
  EXPECT_TRUE(body.ends_with("follow.\n")) << body;
}

TEST(MarkdownNote, YamlStringsAreQuotedAndMarkupAtAParagraphsStartIsEscaped) {
  EXPECT_EQ(yamlQuoted("a: b # c"), "\"a: b # c\"");
  EXPECT_EQ(yamlQuoted("say \"hi\" \\ 'x'"), R"("say \"hi\" \\ 'x'")");
  EXPECT_EQ(yamlQuoted("tab\there\x7F"), "\"tab\\x09here\\x7F\"");
  Sheet sheet = setSheet();
  // Each pair is a description and the last line it must give. The "&" is escaped just in "&amp;",
  // which would otherwise be read as an entity; the lone one stays.
  for (const auto& [description, written] : std::vector<std::pair<std::string, std::string>>{
           {"# not a heading", "\\# not a heading"}, {"12. not a list", "12\\. not a list"},
           {"- not a list", "\\- not a list"}, {"A & B &amp; C | D", "A & B \\&amp; C \\| D"}}) {
    sheet.description = description;
    EXPECT_TRUE(markdownNote(sheet, 1).ends_with("\n" + written + "\n")) << description;
  }
}

TEST(MarkdownNote, FileNamesAreSafeForWikiLinksAndDistinctInAnyCase) {
  // "\xC3\xBC" stands apart from "ber" because b and e are hex digits and would be read as part of
  // the escape.
  for (const auto& [name, stem] : std::vector<std::pair<std::string, std::string>>{
           {"Wolf  ", "Wolf"}, {"a/b\\c:d", "a_b_c_d"}, {"[[x]]|#^?", "__x______"}, {".hidden", "_hidden"},
           {"   ", "creature"}, {"\xC3\xBC" "ber", "\xC3\xBC" "ber"}, {std::string(300, 'x'), std::string(120, 'x')}}) {
    EXPECT_EQ(noteFileStem(name), stem) << name;
  }
  // The set grows with each call: it holds wolf.md and wolf-2.md by the time "WOLF" comes, which
  // therefore gets 3. The stem keeps its own case.
  std::set<std::string> taken;
  EXPECT_EQ(distinctNoteFileName("Wolf", taken), "Wolf.md");
  EXPECT_EQ(distinctNoteFileName("wolf", taken), "wolf-2.md");
  EXPECT_EQ(distinctNoteFileName("WOLF", taken), "WOLF-3.md");
}

TEST(MarkdownNote, IndexLinksEveryNote) {
  const std::string index = notesIndex("Set 3 Earth Animals", 42, "bestiary export 3 --seed 42",
                                       {indexedNote("Wolf.md", "Wolf "), indexedNote("Wolf-2.md", "Wolf"),
                                        indexedNote("a_b.md", "a|b")});
  EXPECT_EQ(index,
            "---\ntitle: \"Set 3 Earth Animals\"\nseed: 42\nroll_again: \"bestiary export 3 --seed 42\"\n"
            "tags:\n  - bestiary\n---\n\n## Set 3 Earth Animals\n\n- [[Wolf]]\n- [[Wolf-2|Wolf]]\n- [[a_b]]\n");
}

}  // namespace
}  // namespace bestiary
