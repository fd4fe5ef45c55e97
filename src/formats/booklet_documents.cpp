/*
 * Puts together the booklets of a set and of a habitat's encounters: a cover with its title, the
 * command that repeats it and its contents, then the sheets. The booklet stream asks for all the
 * names before the first sheet is added, so each name comes from a callback and each sheet is made
 * afterwards. Both passes must run through the same creatures in the same order, or a link would
 * lead to the wrong sheet.
 */
#include "formats/booklet_documents.h"

#include "core/encounter_sheets.h"
#include "core/rolled_sheet.h"
#include "core/start_up_dice.h"
#include "formats/booklet.h"
#include "formats/encounter_table.h"
#include "formats/sheet_writing.h"
#include "sheet/export_document.h"
#include "text/cp437.h"

namespace bestiary {

namespace {

// Only switching the legend off needs an option; with it on, the command stays without one.
std::string legendOptionOf(bool legend) { return legend ? "" : " --no-legend"; }
std::string seedOptionOf(int seed) { return " --seed " + std::to_string(seed); }

}  // namespace

BookletCover setBookletCover(const SetBooklet& booklet, std::string_view formatName, const StreamOptions& options) {
  BookletCover cover;
  cover.title = "Set " + std::to_string(booklet.set.number) + " " + utf8Of(setTitleOf(booklet.set));
  cover.rollAgain = "bestiary export " + booklet.setArgument + " --booklet --format " + std::string(formatName) +
                    layoutOptionOf(options.layout) + legendOptionOf(options.legend) + seedOptionOf(booklet.seed);
  cover.contentsCount = booklet.entries.size();
  // The callback keeps its own position in next and moves on by one entry a call, with no check
  // for the end, so it may be called at most contentsCount times. It holds booklet by reference.
  cover.nextContentsName = [&booklet, next = std::size_t{0}]() mutable {
    return utf8Of(booklet.table.at(static_cast<float>(booklet.entries[next++])).name);
  };
  return cover;
}

void writeSetBooklet(const SetBooklet& booklet, const OutputFormat& format, const StreamOptions& options,
                     const ByteSink& write) {
  // The seed printed in the booklet is the set's own, whatever the options hold, and so agrees
  // with the one in the cover's command.
  StreamOptions listed = options;
  listed.seed = booklet.seed;
  listed.list = true;
  const auto stream = openBooklet(format, write, listed, setBookletCover(booklet, format.name, options));
  for (const int entry : booklet.entries) stream->add(entrySheet(booklet.table, booklet.set, entry));
  stream->finish();
}

std::string setBookletFileName(const ChosenSet& set, const OutputFormat& format) {
  return std::to_string(set.number) + "-" + exportFileStem(utf8Of(setTitleOf(set))) + std::string(format.fileExtension);
}

BookletCover encounterBookletCover(long habitat, std::optional<long> count, EncounterTable table, int seed,
                                   const OutputFormat& format, const StreamOptions& options) {
  // Must come before the next line fills in count, since an empty count is what selects --table.
  const std::string roll = count ? " --count " + std::to_string(*count) + " --booklet" : " --table --booklet";
  if (!count) count = static_cast<long>(table.rows.size());
  // Rows are cut but never added: of 11 rows a count of 6 keeps the first 6, while a count of 20
  // keeps all 11 and the contents still list 20 animals.
  if (static_cast<std::size_t>(*count) < table.rows.size()) table.rows.resize(static_cast<std::size_t>(*count));
  BookletCover cover;
  cover.title = "Habitat " + std::to_string(habitat) + " " + table.habitat + ", " + std::to_string(*count) +
                (*count == 1 ? " animal" : " animals");
  cover.rollAgain = "bestiary encounter " + std::to_string(habitat) + roll + " --format " + std::string(format.name) +
                    layoutOptionOf(options.layout) + legendOptionOf(options.legend) + seedOptionOf(seed);
  // Rendered after the cut, so the table shows no row beyond the count.
  cover.frontMatter = format.writeBookletTable(table);
  cover.contentsCount = static_cast<std::size_t>(*count);
  return cover;
}

// The dice are rolled three times from the same start: for the table, for
// the names of the contents, and for the sheets.
void writeEncounterBooklet(long habitat, std::optional<long> count, const StartSeed& seed,
                           const StreamOptions& options, const OutputFormat& format, const ByteSink& write) {
  StartUpDice dice = startUpDice(seed);
  // A copy: rolling the table leaves dice.random at its start, from which the animals are rolled
  // again below.
  RandomGenerator tableDice = dice.random;
  EncounterTable table = encounterTableOf(encounterTableSheets(static_cast<float>(habitat), tableDice), dice.seed);
  BookletCover cover = encounterBookletCover(habitat, count, std::move(table), dice.seed, format, options);
  const SheetState begun = habitatBegun(static_cast<float>(habitat), dice.random);
  // names and sheets are separate copies of the same state, so the contents and the sheets come to
  // the same animals though they are rolled apart.
  SheetState names = begun;
  // Refers to the local names, which outlives the stream opened below.
  cover.nextContentsName = [&] { return nextAnimalSheet(names).name; };
  // Read now, because the cover is moved into the stream further down.
  const long sheetCount = static_cast<long>(cover.contentsCount);
  StreamOptions rolled = options;
  rolled.seed = dice.seed;
  rolled.list = true;
  const auto stream = openBooklet(format, write, rolled, std::move(cover));
  SheetState sheets = begun;
  streamSheets(*stream, sheetCount, [&] { return nextAnimalSheet(sheets); });
}

}  // namespace bestiary
