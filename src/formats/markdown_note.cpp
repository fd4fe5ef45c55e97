/*
 * Turns a creature sheet into one Markdown note, YAML front matter first and tables and paragraphs
 * after it, and builds the index page that links such notes. A sheet reaches markdownNote()
 * through the stream kNotesFormat opens, or by a direct call. Free text passes through one of two
 * escapers on its way out: yamlQuoted() for front matter values, noteText() for the Markdown body.
 * File names are a separate path: noteFileStem() makes a stem, distinctNoteFileName() keeps it
 * apart from those in the caller's set, and indexedNote() and notesIndex() turn the results into
 * links.
 */
#include "formats/markdown_note.h"

#include <cctype>
#include <utility>

#include "formats/animal_movement.h"
#include "formats/markdown_table_row.h"
#include "formats/plain_number.h"
#include "formats/sheet_origin_text.h"
#include "formats/wound_effect_rows.h"
#include "sheet/export_document.h"
#include "text/blanks_trimmed.h"

namespace bestiary {

namespace {

// Text for a cell or a line: only what would start markup or end the cell is
// escaped. "&" only where it could begin an entity.
std::string noteText(std::string_view utf8Text) {
  static constexpr std::string_view kMarkup = "\\|`*_[]<~";
  std::string text;
  for (std::size_t i = 0; i < utf8Text.size(); ++i) {
    const char c = utf8Text[i];
    // "&amp;" becomes "\&amp;" and would otherwise show as a bare "&"; in "R & D" a blank follows,
    // so nothing is added. The length test comes first so that a "&" at the very end doesn't read
    // past the text.
    const bool entity = c == '&' && i + 1 < utf8Text.size() &&
                        (std::isalnum(static_cast<unsigned char>(utf8Text[i + 1])) || utf8Text[i + 1] == '#');
    if (entity || kMarkup.find(c) != std::string_view::npos) text += '\\';
    text += c;
  }
  return text;
}

// A sheet text without its blanks, escaped.
std::string sheetText(std::string_view utf8) { return noteText(blanksTrimmed(utf8)); }

// A paragraph of its own: also a first character that would open a heading,
// quote or list is escaped.
std::string paragraph(std::string_view utf8) {
  std::string text = sheetText(utf8);
  std::size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  // An ordered list opens with digits and then "." or ")", and a backslash before a digit is not
  // an escape in Markdown, so it goes behind the digits: "12. Wolf" becomes "12\. Wolf". Text that
  // is digits alone needs nothing.
  if (digits > 0 && digits < text.size() && (text[digits] == '.' || text[digits] == ')')) {
    text.insert(digits, "\\");
  } else if (!text.empty() && std::string_view("#>-+=").find(text[0]) != std::string_view::npos) {
    // A leading "*", "_" or "<" is missing from this set because noteText() has escaped it
    // already; adding it here would not match, as the text then starts with a backslash.
    text.insert(0, "\\");
  }
  return text;
}

// A table: its heading row, the delimiter (columns from firstNumber on stand
// right), its rows.
std::string table(const std::vector<std::string>& heading, std::size_t firstNumber,
                  const std::vector<std::vector<std::string>>& rows) {
  // The "|" opens the delimiter row, so markdownTableRow() has to end its row with a line end. A
  // firstNumber equal to the number of headings leaves every column on the left, 0 puts every one
  // on the right.
  std::string text = markdownTableRow(heading) + "|";
  for (std::size_t i = 0; i < heading.size(); ++i) text += i >= firstNumber ? " ---: |" : " --- |";
  text += "\n";
  for (const auto& cells : rows) text += markdownTableRow(cells);
  // The blank line ends the table; without it Markdown would take the next line of text for
  // another row.
  return text + "\n";
}

// Zero counts as positive and gets a plus; a negative value brings its own minus from
// plainNumber().
std::string signedNumber(float value) { return (value >= 0 ? "+" : "") + plainNumber(value); }

// "strength" -> "Strength", "MINOR" -> "Minor".
std::string capitalised(std::string_view word) {
  std::string text;
  for (const char c : word) {
    text += static_cast<char>(text.empty() ? std::toupper(static_cast<unsigned char>(c))
                                           : std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

std::string lowered(std::string_view word) {
  std::string text;
  for (const char c : word) text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// One line of YAML. The value goes in as it is, so free text must come through yamlQuoted() first,
// while numbers are passed bare to be read as numbers.
std::string field(std::string_view key, const std::string& value) { return std::string(key) + ": " + value + "\n"; }

// The command that writes the note again: an animal's is the animal alone
// (--animal), as a note holds one creature.
std::string noteRollAgain(const Sheet& sheet, std::optional<int> seed) {
  const SheetOrigin& origin = sheet.origin;
  // Without a seed, an animal or an entry number the command can't name a single animal, and the
  // sheet's general command is used. This test also guards the two dereferences below.
  if (!seed || !sheet.animal || origin.entry <= 0) return rollAgainCommand(sheet, seed);
  // Habitat 3, entry 5, two rerolls and seed 42 give "bestiary encounter 3 --animal 5 --rerolls 2
  // --seed 42"; with no rerolls that option is left out.
  return "bestiary encounter " + plainNumber(sheet.animal->habitatNumber) + " --animal " +
         std::to_string(origin.entry) + (origin.rerolls > 0 ? " --rerolls " + std::to_string(origin.rerolls) : "") +
         " --seed " + std::to_string(*seed);
}

std::string frontMatter(const Sheet& sheet, std::optional<int> seed) {
  std::string yaml = "---\n";
  yaml += field("name", yamlQuoted(std::string(blanksTrimmed(sheet.name))));
  yaml += field("profile_code", yamlQuoted(sheet.profileCode));
  const SheetOrigin& origin = sheet.origin;
  // Set, entry and rerolls count as absent at zero or below, and their keys are then left out
  // rather than written empty. The seed is an optional instead, so a seed of 0 is still written.
  if (origin.setNumber > 0) {
    yaml += field("set", yamlQuoted(origin.setTitle));
    yaml += field("set_number", std::to_string(origin.setNumber));
  }
  if (sheet.animal) {
    yaml += field("habitat", yamlQuoted(sheet.animal->habitat));
    yaml += field("habitat_number", plainNumber(sheet.animal->habitatNumber));
  }
  if (origin.entry > 0) yaml += field("entry", std::to_string(origin.entry));
  if (!origin.profileCode.empty()) yaml += field("profile", yamlQuoted(origin.profileCode));
  if (origin.rerolls > 0) yaml += field("rerolls", std::to_string(origin.rerolls));
  if (seed) yaml += field("seed", std::to_string(*seed));
  // An empty command means the sheet can't be rolled again, so the options for this format are not
  // added to nothing.
  if (const std::string again = noteRollAgain(sheet, seed); !again.empty()) {
    yaml += field("roll_again", yamlQuoted(again + " --format markdown --markdown-style notes"));
  }
  for (const SheetAttribute& attribute : sheet.attributes) {
    // An attribute named "strength" gives two keys, "strength" and "strength_mod". The name
    // becomes the key unquoted, so it must be a plain word.
    yaml += field(attribute.name, plainNumber(attribute.value.shown));
    yaml += field(std::string(attribute.name) + "_mod", plainNumber(attribute.modifier.shown));
  }
  // Missing armour is 0 here, which keeps the key numeric in every note; the table in the body
  // says "none" instead.
  yaml += field("armour", sheet.hasArmour ? plainNumber(sheet.armour.shown) : "0");
  yaml += field("move", plainNumber(sheet.move.shown));
  yaml += field("weight_kg", plainNumber(sheet.weightKg));
  yaml += field("reach", yamlQuoted(std::string(blanksTrimmed(sheet.reachCode))));
  yaml += field("to_hit", plainNumber(sheet.toHit));
  yaml += "wounds:\n";
  // Two blanks of indent make these keys children of "wounds". They are lowered here, while the
  // table in the body capitalises the same labels.
  for (const SheetWoundRow& wound : sheet.wounds) yaml += "  " + field(lowered(woundRowLabel(wound.kind)), plainNumber(wound.marks.shown));
  return yaml + "tags:\n  - bestiary\n---\n";
}

// The attributes, then armour, move, weight and range.
std::string attributesSection(const Sheet& sheet) {
  std::vector<std::string> names;
  std::vector<std::string> values;
  for (const SheetAttribute& attribute : sheet.attributes) {
    names.push_back(capitalised(attribute.name));
    values.push_back(plainNumber(attribute.value.shown) + " (" + signedNumber(attribute.modifier.shown) + ")");
  }
  return "## Attributes\n\n" + table(names, 0, {values}) +
         table({"Armour", "Move", "Weight", "Range"}, 0,
               {{sheet.hasArmour ? plainNumber(sheet.armour.shown) : "none", plainNumber(sheet.move.shown),
                 weightText(sheet.weight.shown, sheet.weightUnit), sheetText(sheet.range)}});
}

std::string hitLocationsSection(const Sheet& sheet) {
  std::vector<std::vector<std::string>> locations;
  for (const SheetHitLocation& location : sheet.hitLocations) {
    locations.push_back({sheetText(location.rolls), sheetText(location.location), signedNumber(location.penalty.shown),
                         plainNumber(location.points.shown)});
  }
  // Alignment starts at column 2, so the penalty and the points stand right, the roll and the
  // location left.
  return "## Hit locations (" + std::string(bodyPlanName(sheet.bodyPlan)) + ", 3D6)\n\n" +
         table({"Roll", "Location", "To hit", "Points"}, 2, locations);
}

// The wound rows' marks, then what a wound does where.
std::string woundsSection(const Sheet& sheet) {
  std::vector<std::string> woundLabels;
  std::vector<std::string> marks;
  for (const SheetWoundRow& wound : sheet.wounds) {
    woundLabels.push_back(capitalised(woundRowLabel(wound.kind)));
    marks.push_back(plainNumber(wound.marks.shown));
  }
  std::vector<std::vector<std::string>> effects;
  for (const WoundEffectRow& effectRow : woundEffectRows(sheet.woundEffects)) {
    std::vector<std::string> cells;
    for (const std::string& effect : effectRow) cells.push_back(noteText(effect));
    effects.push_back(std::move(cells));
  }
  return "## Wounds\n\n" + table(woundLabels, 0, {marks}) + "## Wound effects (1D6 location)\n\n" +
         table({kWoundEffectHeadings.begin(), kWoundEffectHeadings.end()}, kWoundEffectHeadings.size(), effects);
}

std::string attacksSection(const Sheet& sheet) {
  // Heading and damage row grow together, one column per roll, so both keep the same number of
  // cells. The first cell pairs the dice, such as "2D6", with the attack's label.
  std::vector<std::string> heading{plainNumber(sheet.attackDice) + "D6"};
  std::vector<std::string> damage{sheetText(sheet.attackLabel)};
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    heading.push_back(plainNumber(roll.roll));
    damage.push_back(plainNumber(roll.damage.shown));
  }
  return "## Attacks\n\n" + table(heading, 1, {damage});
}

// What the animal is, or the skills; abilities and description; nothing
// when the sheet has none of them.
std::string notesSection(const Sheet& sheet) {
  std::string notes;
  // The animal line takes precedence: skills are shown just for a sheet without animal details.
  if (sheet.animal) {
    const AnimalDetails& animal = *sheet.animal;
    notes += "**" + sheetText(animal.type + " " + animal.subtype) + "**, " +
             sheetText(movementName(animal)) + "; " +
             sheetText(animal.social) + "; encounter " + plainNumber(animal.encounterNumber) + "- in " +
             sheetText(animal.habitat) + "\n\n";
  } else if (!sheet.skills.empty()) {
    notes += "**Skills:** " + sheetText(sheet.skills) + "\n\n";
  }
  if (!sheet.abilities.empty()) notes += "**Abilities:** " + sheetText(sheet.abilities) + "\n\n";
  // The description alone starts a line with its own text, so it needs paragraph(); the other
  // texts follow a bold label or stand inside the line.
  if (!sheet.description.empty()) notes += paragraph(sheet.description) + "\n\n";
  return notes.empty() ? notes : "## Notes\n\n" + notes;
}

std::string statBlock(const Sheet& sheet) {
  std::string md = attributesSection(sheet) + hitLocationsSection(sheet) + woundsSection(sheet) +
                   attacksSection(sheet) + notesSection(sheet);
  // Each section ends in a blank line, and the attacks section always writes something, so there
  // is a character to remove.
  md.pop_back();  // one line end closes the note
  return md;
}

// One note per sheet added, written at once.
class NotesStream final : public SheetStreamWriter {
 public:
  NotesStream(ByteSink sink, std::optional<int> seed) : sink_(std::move(sink)), seed_(seed) {}
  // Each note goes to the sink whole, in a single call, and nothing is kept between sheets; that
  // is why finish() has nothing left to write.
  void add(const Sheet& sheet) override { sink_(markdownNote(sheet, seed_)); }
  void finish() override {}

 private:
  ByteSink sink_;
  std::optional<int> seed_;
};

std::unique_ptr<SheetStreamWriter> openNotesStream(ByteSink sink, const StreamOptions& options) {
  return std::make_unique<NotesStream>(std::move(sink), options.seed);
}

constexpr OutputFormat kNotesFormat{"markdown", ".md", "Markdown notes", "text/markdown; charset=utf-8",
                                    openNotesStream, nullptr};

// Longest file name stem in bytes, well inside any file system's limit.
constexpr std::size_t kLongestStem = 120;

}  // namespace

std::string markdownNote(const Sheet& sheet, std::optional<int> seed) {
  return frontMatter(sheet, seed) + "\n" + statBlock(sheet);
}

const OutputFormat& markdownNotesFormat() { return kNotesFormat; }

std::string noteFileStem(std::string_view name) {
  // Characters that some file systems refuse, along with those that have a meaning inside a
  // [[link]]. All are ASCII, so replacing them byte by byte can't damage a UTF-8 sequence.
  static constexpr std::string_view kUnsafe = ":*?\"<>|[]#^";
  std::string stem = exportFileStem(blanksTrimmed(name));
  for (char& c : stem) {
    if (kUnsafe.find(c) != std::string_view::npos) c = '_';
  }
  // A leading dot would make the note a hidden file on Unix-like systems.
  if (!stem.empty() && stem[0] == '.') stem[0] = '_';
  if (stem.size() > kLongestStem) {
    // stem[cut] is the first byte dropped. If a two-byte letter fills bytes 119 and 120, byte 120
    // is a continuation byte, so cut moves to 119 and the whole letter goes.
    std::size_t cut = kLongestStem;
    // Not inside a UTF-8 sequence: back to the byte that starts one.
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    stem.resize(cut);
  }
  return stem.empty() ? "creature" : stem;
}

std::string distinctNoteFileName(std::string_view stem, std::set<std::string>& taken) {
  std::string name = std::string(stem);
  // Names are compared in lower case because some file systems treat "Wolf" and "wolf" as one
  // file. With "wolf" taken, "Wolf" becomes "Wolf-2", then "Wolf-3"; each candidate is checked
  // too, so a creature really called "Wolf-2" keeps its file. The caller must pass the same set
  // for all notes of one folder.
  for (int number = 2; taken.contains(lowered(name)); ++number) name = std::string(stem) + "-" + std::to_string(number);
  taken.insert(lowered(name));
  return name + ".md";
}

IndexedNote indexedNote(std::string_view fileName, std::string_view name) {
  // The link target is the file name without its extension, including any number added to keep it
  // distinct.
  const std::string_view stem = fileName.ends_with(".md") ? fileName.substr(0, fileName.size() - 3) : fileName;
  return {std::string(stem), std::string(blanksTrimmed(name))};
}

std::string notesIndex(const std::string& title, std::optional<int> seed, const std::string& rollAgain,
                       const std::vector<IndexedNote>& notes) {
  std::string md = "---\n" + field("title", yamlQuoted(title));
  if (seed) md += field("seed", std::to_string(*seed));
  if (!rollAgain.empty()) md += field("roll_again", yamlQuoted(rollAgain));
  md += "tags:\n  - bestiary\n---\n\n## " + noteText(title) + "\n\n";
  for (const IndexedNote& note : notes) {
    // A name that would end the link is left out; the link then shows the file name.
    const bool alias = note.name != note.stem && note.name.find_first_of("[]|") == std::string::npos;
    // A note "Wolf-2" for the creature "Wolf" gives "[[Wolf-2|Wolf]]". The name is not escaped
    // here, which is why one with link characters is dropped above.
    md += "- [[" + note.stem + (alias ? "|" + note.name : "") + "]]\n";
  }
  return md;
}

// Double quotes keep a text such as "12" or "true" a string when the YAML is read, and allow the
// escapes below.
std::string yamlQuoted(std::string_view utf8Text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (const char c : utf8Text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (code < 0x20 || code == 0x7F) {
      // A tab becomes "\x09" and a line end "\x0A", so the value stays on its one line. UTF-8
      // bytes are 0x80 and above as unsigned values and pass through unchanged.
      quoted += "\\x";
      quoted += kHex[code >> 4];
      quoted += kHex[code & 0xF];
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace bestiary
