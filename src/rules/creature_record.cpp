/*
 * Guards access to the fixed array of creatures by turning a float index into a checked position.
 */
#include "rules/creature_record.h"

#include "text/conversions.h"
#include "text/fault.h"

namespace bestiary {

namespace {
std::size_t entryIndex(float index) {
  const std::int64_t whole = roundToWhole(index);
  // The range is checked after rounding, so -0.5 reaches entry 0 while 199.5 becomes 200 and
  // faults.
  if (whole < 0 || whole >= CreatureTable::kEntries) throw Fault(fault::kSubscriptOutOfRange);
  return static_cast<std::size_t>(whole);
}
}  // namespace

CreatureRecord& CreatureTable::at(float index) { return entries_[entryIndex(index)]; }

const CreatureRecord& CreatureTable::at(float index) const { return entries_[entryIndex(index)]; }

void CreatureTable::clear() {
  entries_.fill(CreatureRecord{});
  creatureCount = kUnloadedCount;
}

}  // namespace bestiary
