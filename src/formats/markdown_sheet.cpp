/*
 * Writes a creature sheet as Markdown by appending to one buffer. appendSheetMarkdown() opens a
 * TextCursor on the caller's string and passes it through the section writers in a fixed order,
 * from header to footer. The sections rely on each other for the empty lines between them, so
 * moving one can join a table to the text before it. Free text passes through the escaping
 * helpers, and code page 437 text is converted on the way. MarkdownStream puts a rule between
 * sheets, while markdownSheet() gives a single sheet as a string.
 */
#include "formats/markdown_sheet.h"

#include <charconv>
#include <string_view>

#include "formats/animal_movement.h"
#include "formats/document_stream.h"
#include "formats/escape_scan.h"
#include "formats/plain_number.h"
#include "formats/sheet_origin_text.h"
#include "formats/wound_boxes.h"
#include "formats/wound_effect_rows.h"
#include "text/blanks_trimmed.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

// The characters escaped in cells and paragraphs.
using MarkdownEscapes = EscapeScan<'\\', '`', '*', '_', '[', ']', '<', '>', '|', '#', '!', '~'>;

// Appends UTF-8 text with the characters that end a cell or start markup
// escaped: runs between them are copied whole.
template <typename Out, typename AppendRun>
void appendMarkdownRuns(Out& md, std::string_view text, AppendRun appendRun) {
  // run is where the text not yet copied begins. After a backslash it is set to the markup
  // character itself, which is then copied with the next run, while the search goes on one
  // further. "a||b" is copied as "a", "|" and "|b" with a backslash before the last two, giving
  // "a\|\|b".
  std::size_t run = 0;
  for (std::size_t at = MarkdownEscapes::next(text, 0); at < text.size(); at = MarkdownEscapes::next(text, at + 1)) {
    appendRun(md, text.substr(run, at - run));
    md += '\\';
    run = at;
  }
  appendRun(md, text.substr(run));
}

void appendMarkdownEscaped(std::string& md, std::string_view utf8) {
  appendMarkdownRuns(md, utf8, [](std::string& out, std::string_view run) { out.append(run); });
}

// The same for code page 437 text: the escaped characters are plain ASCII in
// both, so runs between them are converted whole.
void appendMarkdownText(std::string& md, std::string_view cp437Text) {
  appendMarkdownRuns(md, cp437Text, [](std::string& out, std::string_view run) { appendUtf8Of(out, run); });
}

// The loop of appendMarkdownRuns() again, for a cursor, with the runs copied unchanged. The text
// must therefore be UTF-8 or plain ASCII already; code page 437 text goes through
// putMarkdownText().
void putMarkdownEscaped(TextCursor& md, std::string_view utf8) {
  std::size_t run = 0;
  for (std::size_t at = MarkdownEscapes::next(utf8, 0); at < utf8.size(); at = MarkdownEscapes::next(utf8, at + 1)) {
    md.put(utf8.substr(run, at - run));
    md.put('\\');
    run = at;
  }
  md.put(utf8.substr(run));
}

// Code page 437 text (a hit location's), looked at once: where it is plain
// ASCII from blank to tilde (as the sheet's own words are), which both
// encodings share, it is written as it is, escaped where it holds markup.
void putMarkdownText(TextCursor& md, std::string_view cp437Text) {
  bool plain = true;
  bool markup = false;
  for (const char c : cp437Text) {
    // Bytes above 127 fail this test whether char is signed or not: they are either negative, so
    // below the blank, or greater than the tilde.
    plain = plain && c >= ' ' && c <= '~';
    markup = markup || MarkdownEscapes::escaped(c);
  }
  if (!plain) {
    // Conversion can make text longer, as one byte such as 0x81 becomes two in UTF-8, so this
    // branch appends to the string itself instead of copying a run of known length.
    md.append([cp437Text](std::string& out) { appendMarkdownText(out, cp437Text); });
  } else if (markup) {
    putMarkdownEscaped(md, cp437Text);
  } else {
    md.put(cp437Text);
  }
}

// Words stand left; the columns from firstNumber on hold numbers and stand right.
void putMarkdownDelimiter(TextCursor& md, std::size_t columns, std::size_t firstNumber) {
  md.put('|');
  for (std::size_t i = 0; i < columns; ++i) {
    // With firstNumber 0 every column stands right, as for the attributes; with firstNumber equal
    // to columns none does, as for the armour table.
    if (i >= firstNumber) {
      md.put(" ---: |");
    } else {
      md.put(" --- |");
    }
  }
  md.put('\n');
}

void putMarkdownHeader(TextCursor& md, const Sheet& sheet) {
  md.put("# ");
  putMarkdownEscaped(md, sheet.title);
  md.put("\n\nMode ");
  md.put(sheet.modeLetter);
  md.put(", melee level ");
  putPlainNumber(md, sheet.trailer.meleeLevel.value);
  md.put(".\n\n|");
  for (const SheetAttribute& attribute : sheet.attributes) {
    md.put(' ');
    md.put(attribute.name);
    md.put(" | mod |");
  }
  md.put('\n');
  // Each attribute takes two columns, its value and its modifier, so four attributes need eight
  // delimiter cells. A delimiter row with another number of cells than the header would keep GFM
  // from reading a table.
  putMarkdownDelimiter(md, 2 * sheet.attributes.size(), 0);
  md.put('|');
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    md.put(' ');
    // The value's print format depends on the attribute's position, while the modifiers share one
    // format.
    putPrintedNumber(md, sheet.attributes[i].value, sheetField(attributeField(i)));
    md.put(" | ");
    putPrintedNumber(md, sheet.attributes[i].modifier, sheetField(SheetField::attributeModifier));
    md.put(" |");
  }
  // The empty line ends the attribute table; without it this header would be read as one more row
  // of that table.
  md.put("\n\n| Armour | Move | Weight | Range |\n");
  putMarkdownDelimiter(md, 4, 4);
  md.put("| ");
  if (sheet.hasArmour) {
    putPrintedNumber(md, sheet.armour, sheetField(SheetField::armour));
  } else {
    md.put("No Armor");
  }
  md.put(" | ");
  putPrintedNumber(md, sheet.move, sheetField(SheetField::move));
  md.put(" | ");
  putPlainNumber(md, sheet.weight.shown);
  md.put(' ');
  md.put(sheet.weightUnit);
  md.put(" | ");
  putMarkdownEscaped(md, sheet.range);
  md.put(" |\n\n");
}

// Cells are written in place: a row opens with "| ", cells are parted by
// " | " and the row closes with " |".
void putMarkdownHitLocations(TextCursor& md, const Sheet& sheet) {
  // Opens without a line break because the header section ends with an empty line. The last row
  // below ends with a single line break, so the wounds section has to bring the empty line itself.
  md.put("## Hit locations (");
  md.put(bodyPlanName(sheet.bodyPlan));
  md.put(", 3D6)\n\n| Roll | Location | To hit | Points |\n");
  putMarkdownDelimiter(md, 4, 2);
  const NumericField& penalty = sheetField(SheetField::penalty);
  const NumericField& points = sheetField(SheetField::points);
  for (const SheetHitLocation& location : sheet.hitLocations) {
    md.put("| ");
    putMarkdownText(md, location.rolls);
    md.put(" | ");
    putMarkdownText(md, location.location);
    md.put(" | ");
    putPrintedNumber(md, location.penalty, penalty);
    md.put(" | ");
    putPrintedNumber(md, location.points, points);
    md.put(" |\n");
  }
}

// The wound-effect grid's heading and delimiter rows and its rows' runs,
// made once.
struct MarkdownWoundEffects {
  std::string head;
  WoundEffectRuns rows;
};

const MarkdownWoundEffects& markdownWoundEffects() {
  // Built on the first call and shared by later ones, which is possible because nothing in it
  // depends on a sheet. C++ makes this initialization run once even when threads call at the same
  // time.
  static const MarkdownWoundEffects grid = [] {
    MarkdownWoundEffects made;
    made.head = "\n## Wound effects (1D6 location)\n\n|";
    for (const char* heading : kWoundEffectHeadings) made.head.append(" ").append(heading).append(" |");
    made.head += '\n';
    {
      TextCursor delimiter(made.head, 64);
      putMarkdownDelimiter(delimiter, kWoundEffectHeadings.size(), 5);
    }
    made.rows = woundEffectRuns({"|", " ", " |", "\n", appendMarkdownEscaped});
    return made;
  }();
  return grid;
}

void putMarkdownWounds(TextCursor& md, const Sheet& sheet) {
  md.put("\n## Wounds\n\n| Wound | Marks | Boxes |\n");
  putMarkdownDelimiter(md, 3, 1);
  const NumericField& marks = sheetField(SheetField::woundMarks);
  for (const SheetWoundRow& wound : sheet.wounds) {
    md.put("| ");
    md.put(woundRowLabel(wound.kind));
    md.put(" | ");
    putPrintedNumber(md, wound.marks, marks);
    md.put(" | ");
    // The boxes are counted from marks.shown, the number as printed, so that the cell agrees with
    // the one before it.
    putPieces(md, kBoxRun, 3, woundBoxCount(wound.marks.shown));
    md.put(" |\n");
  }
  const MarkdownWoundEffects& grid = markdownWoundEffects();
  md.put(grid.head);
  const auto numbers = woundEffectNumbers(sheet.woundEffects);
  const NumericField& effect = sheetField(SheetField::woundEffect);
  // Fixed text and numbers alternate: rows[0], number 0, rows[1], number 1 and so on, and the last
  // run closes the grid after the last number. rows must therefore have one entry more than
  // numbers.
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    md.put(grid.rows[i]);
    putPrintedNumber(md, *numbers[i], effect);
  }
  md.put(grid.rows.back());
}

void putMarkdownAttacks(TextCursor& md, const Sheet& sheet) {
  md.put("\n## Attacks\n\n| ");
  putPlainNumber(md, sheet.attackDice);
  md.put("D6 |");
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    md.put(' ');
    putPlainNumber(md, roll.roll);
    md.put(" |");
  }
  md.put('\n');
  // One column for the label and one per attack roll. The damage row below walks attackRolls in
  // the same order, which keeps each damage under its roll.
  putMarkdownDelimiter(md, sheet.attackRolls.size() + 1, 1);
  md.put("| ");
  putMarkdownEscaped(md, sheet.attackLabel);
  md.put(" |");
  // The print format for damage depends on the number of dice and is the same for the whole row,
  // so it is looked up once before the loop.
  const NumericField& damage = sheetField(damageField(sheet.attackDice));
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    md.put(' ');
    putPrintedNumber(md, roll.damage, damage);
    md.put(" |");
  }
  md.put("\n\n");
}

// The animal's line or the skills, the abilities and the description.
void putMarkdownNotes(TextCursor& md, const Sheet& sheet) {
  // The animal's line takes the place of the skills: a sheet with both shows just the animal.
  // Empty parts are left out together with their labels.
  if (sheet.animal) {
    const AnimalDetails& animal = *sheet.animal;
    md.put("**");
    putMarkdownEscaped(md, animal.type);
    md.put(' ');
    putMarkdownEscaped(md, animal.subtype);
    md.put("**, ");
    putMarkdownEscaped(md, movementName(animal));
    md.put("; ");
    putMarkdownEscaped(md, animal.social);
    md.put("; encounter ");
    putPlainNumber(md, animal.encounterNumber);
    md.put("- in ");
    putMarkdownEscaped(md, animal.habitat);
    md.put("\n\n");
  } else if (!sheet.skills.empty()) {
    md.put("**Skills:** ");
    putMarkdownEscaped(md, sheet.skills);
    md.put("\n\n");
  }
  if (!sheet.abilities.empty()) {
    md.put("**Abilities:** ");
    putMarkdownEscaped(md, sheet.abilities);
    md.put("\n\n");
  }
  if (!sheet.description.empty()) {
    md.put("## Description\n\n");
    putMarkdownEscaped(md, sheet.description);
    md.put("\n\n");
  }
}

void putMarkdownFooter(TextCursor& md, const Sheet& sheet, std::optional<int> seed) {
  md.put('*');
  const std::string origin = originText(sheet);
  // A sheet without an origin is identified by its profile code instead.
  if (origin.empty()) {
    md.put("Profile ");
    putMarkdownEscaped(md, sheet.profileCode);
  } else {
    putMarkdownEscaped(md, origin);
  }
  if (seed) {
    md.put(" \u00b7 seed ");
    constexpr std::size_t kRoom = 16;
    // Room has to be made before at() is read, since to_chars writes straight into the buffer. A
    // 32-bit int takes at most 11 characters, as in -2147483648, so 16 are enough. The ptr
    // returned is just past the last digit, where the cursor goes on.
    md.room(kRoom);
    md.moveTo(std::to_chars(md.at(), md.at() + kRoom, *seed).ptr);
  }
  const std::string again = rollAgainCommand(sheet, seed);
  if (!again.empty()) {
    md.put(" \u00b7 `");
    // The command is not escaped because backslashes are literal inside a code span and would show
    // up in the text to be copied.
    md.put(again);
    md.put('`');
  }
  md.put("*\n\n");
}

// What a sheet usually takes, made at once.
constexpr std::size_t kMarkdownSheetRoom = 4 * 1024;

void appendSheetMarkdown(std::string& md, const Sheet& sheet, std::optional<int> seed) {
  TextCursor out(md, kMarkdownSheetRoom);
  putMarkdownHeader(out, sheet);
  putMarkdownHitLocations(out, sheet);
  putMarkdownWounds(out, sheet);
  putMarkdownAttacks(out, sheet);
  putMarkdownNotes(out, sheet);
  putMarkdownFooter(out, sheet, seed);
}

// The sheets one after another, with a rule between two.
class MarkdownStream final : public DocumentStream {
 public:
  MarkdownStream(ByteSink sink, std::optional<int> seed) : DocumentStream(std::move(sink)), seed_(seed) {}

 private:
  void writeHead(const Sheet*, bool) override {}
  void writeSheet(const Sheet& sheet, std::size_t index) override {
    // The rule needs the empty line that the footer leaves before it: directly under a paragraph,
    // "---" would turn that paragraph into a heading. The first sheet, index 0, gets none.
    if (index > 0) bytes() += "---\n\n";
    appendSheetMarkdown(bytes(), sheet, seed_);
  }
  void writeTail(bool) override {}

  std::optional<int> seed_;
};

}  // namespace

std::string markdownText(const std::string& cp437Text) {
  std::string text;
  appendMarkdownText(text, cp437Text);
  return text;
}

std::string markdownEscaped(const std::string& utf8Text) {
  std::string text;
  appendMarkdownEscaped(text, utf8Text);
  return text;
}

std::unique_ptr<SheetStreamWriter> openMarkdownStream(ByteSink sink, const StreamOptions& options) {
  return std::make_unique<MarkdownStream>(std::move(sink), options.seed);
}

std::string markdownSheet(const Sheet& sheet, std::optional<int> seed) {
  std::string md;
  appendSheetMarkdown(md, sheet, seed);
  return md;
}

}  // namespace bestiary
