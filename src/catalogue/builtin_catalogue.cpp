/*
 * Joins the habitat lines and the six creature sets into one comma-separated text and finds where
 * each set begins. The offsets come from counting items: 60 for the habitats, then 25 a record
 * until a set's terminator has been passed. Text and offsets are built on first use and kept, so
 * views into the text stay valid. A line with an item too many or too few would shift the records
 * after it.
 */
#include "catalogue/builtin_catalogue.h"

#include <algorithm>
#include <array>
#include <string>

#include "catalogue/catalogue_lines.h"
#include "rules/set_terminator.h"
#include "sources/catalogue_reader.h"
#include "text/fault.h"

namespace bestiary {
namespace {

constexpr int kSetCount = 6;
constexpr int kHabitatItems = 15 * 4;
// A creature line's items and its description together must make 25, and so must the terminator
// line, since skipSet() steps over both alike.
constexpr int kRecordItems = 25;

// Ends every set: its name marks the set terminator.
constexpr std::string_view kTerminatorLine =
    R"("XXX",0,0,0,0,0,0,0,0,0,0,0,0,0,"   ","     ",0,0,0,0,2,1,"","","")";

std::span<const CreatureLine> setLines(int set) {
  switch (set) {
    case 1: return perryRhodanLines();
    case 2: return dinosaurLines();
    case 3: return earthAnimalLines();
    case 4: return prehistoricAnimalLines();
    case 5: return mythicalAnimalLines();
    default: return space1889Lines();
  }
}

// Every source line becomes its items, each followed by a comma.
std::string assembleCatalogue() {
  std::string text;
  for (std::string_view line : habitatLines()) {
    text.append(line).append(",");
  }
  for (int set = 1; set <= kSetCount; ++set) {
    for (const CreatureLine& line : setLines(set)) {
      // The quotes let a description hold commas, but it must not hold a quote, which would end
      // the item early in scanItem().
      text.append(line.items).append(",\"").append(line.description).append("\",");
    }
    text.append(kTerminatorLine).append(",");
  }
  return text;
}

struct ScannedItem {
  std::string_view value;
  std::size_t next;
};

// One item from pos on: quoted (may hold commas) or plain up to the comma.
ScannedItem scanItem(std::string_view text, std::size_t pos) {
  const bool quoted = pos < text.size() && text[pos] == '"';
  const std::size_t valueStart = quoted ? pos + 1 : pos;
  // The comma is searched from the closing quote on, so "a,b",5 gives the value a,b and next = 6,
  // the position of the 5. A missing quote or comma counts as the end of the text.
  const std::size_t closingQuote = quoted ? std::min(text.find('"', valueStart), text.size()) : pos;
  const std::size_t comma = std::min(text.find(',', closingQuote), text.size());
  const std::size_t valueEnd = quoted ? closingQuote : comma;
  return {text.substr(valueStart, valueEnd - valueStart), std::min(comma + 1, text.size())};
}

std::size_t skipItems(std::string_view text, std::size_t pos, int count) {
  for (int i = 0; i < count && pos < text.size(); ++i) pos = scanItem(text, pos).next;
  return pos;
}

// Walks the records of one set up to and including its terminator.
std::size_t skipSet(std::string_view text, std::size_t pos) {
  while (pos < text.size()) {
    // The name is the record's first item, so it is read before the record is skipped.
    const bool terminator = isSetTerminator(scanItem(text, pos).value);
    pos = skipItems(text, pos, kRecordItems);
    if (terminator) break;
  }
  return pos;
}

std::array<std::uint64_t, kSetCount> findSetOffsets(std::string_view text) {
  std::array<std::uint64_t, kSetCount> offsets{};
  std::size_t pos = skipItems(text, 0, kHabitatItems);
  for (int set = 0; set < kSetCount; ++set) {
    offsets[set] = pos;
    pos = skipSet(text, pos);
  }
  return offsets;
}

}  // namespace

std::string_view builtinCatalogue() {
  static const std::string text = assembleCatalogue();
  return text;
}

std::uint64_t habitatSectionOffset() { return 0; }

std::string_view setTerminatorRecord() { return kTerminatorLine; }

std::uint64_t creatureSetOffset(int set) {
  static const std::array<std::uint64_t, kSetCount> offsets = findSetOffsets(builtinCatalogue());
  if (set < 1 || set > kSetCount) throw Fault(fault::kIllegalFunctionCall);
  return offsets[set - 1];
}

HabitatTable builtinHabitatTable() {
  CatalogueReader reader(builtinCatalogue());
  reader.seekCatalogue(habitatSectionOffset());
  return readHabitatTable(reader);
}

}  // namespace bestiary
