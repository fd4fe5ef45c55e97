#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/chosen_set.h"
#include "core/start_up_dice.h"
#include "formats/encounter_table.h"
#include "formats/output_format.h"
#include "rules/creature_record.h"

namespace bestiary {

// The booklets of a whole set and of a habitat's encounters, written the same
// for the command line and the web, so that a page and its command give the
// same bytes.

// A set's booklet: its entries as loaded (table), in the order given.
// setArgument is the set as the command names it ("3" or a set's name).
struct SetBooklet {
  const ChosenSet& set;
  const CreatureTable& table;
  std::span<const int> entries;
  int seed = 0;
  std::string setArgument;
};
// Its cover: title, the command that writes it again, the contents' names
// (read from booklet, which must outlive the cover).
BookletCover setBookletCover(const SetBooklet& booklet, std::string_view formatName, const StreamOptions& options);
void writeSetBooklet(const SetBooklet& booklet, const OutputFormat& format, const StreamOptions& options,
                     const ByteSink& write);
// The name export gives the set's booklet file: "3-Monsters.html".
std::string setBookletFileName(const ChosenSet& set, const OutputFormat& format);

// A habitat's 2D6 table, then every animal on a page of its own. count is the
// animals the booklet has sheets for (the table holds those rows alone);
// nothing for the whole table's booklet (--table --booklet). The options'
// seed is the dice's.
void writeEncounterBooklet(long habitat, std::optional<long> count, const StartSeed& seed,
                           const StreamOptions& options, const OutputFormat& format, const ByteSink& write);
// Its cover, of the table given (the table's rows cut to count): title, the
// command, the table as front matter and the contents' count; the caller
// names the animals of the contents (nextContentsName), whose sheets it has.
BookletCover encounterBookletCover(long habitat, std::optional<long> count, EncounterTable table, int seed,
                                   const OutputFormat& format, const StreamOptions& options);

}  // namespace bestiary
