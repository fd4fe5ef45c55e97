#pragma once

#include <string>
#include <vector>

#include "catalogue/habitat_table.h"
#include "encounter/animal_sequence.h"
#include "rules/creature_record.h"
#include "sheet/sheet.h"
#include "sources/random.h"

namespace bestiary {

// The sheets the encounter loop shows for a habitat, one after another: each
// animal's sheet with its details and its place from 1 (the origin's entry).
// A habitat outside 1-15 becomes a random one at the first animal and stays
// so. The steps' state holds one (sheet_steps.h): every face draws animals
// through the steps (rolled_sheet.h), and outside the core only tests and
// benchmarks draw with it directly.
class EncounterSheets {
 public:
  EncounterSheets(const HabitatTable& habitats, float habitatNumber) : animals_(habitats, habitatNumber) {}
  // The next animal's sheet, drawn from random as the loop draws it.
  Sheet next(RandomGenerator& random);
  // Steps past the next animal as next() does, drawing the same dice, without
  // making its sheet: a page deep in the sequence pays only for the rolls.
  void skip(RandomGenerator& random);
  // The record of the last animal, to roll again in place as SPACE does.
  const CreatureRecord& animal() const { return entry0_; }
  CreatureRecord& animal() { return entry0_; }
  // The last animal's sheet as its record stands.
  Sheet sheet() const;
  // The place of the last animal drawn, from 1; 0 before the first.
  long place() const { return place_; }
  const HabitatTable& habitats() const { return animals_.habitats(); }

 private:

  AnimalSequence animals_;
  CreatureRecord entry0_;
  long place_ = 0;
};

// The sheets of a habitat's encounter table, one for each 2D6 roll from 2 to
// 12: the first eleven animals the encounter loop shows, drawn by the steps.
std::vector<Sheet> encounterTableSheets(float habitatNumber, RandomGenerator& random);

}  // namespace bestiary
