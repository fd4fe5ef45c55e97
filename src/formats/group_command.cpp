/*
 * Puts together a command line in two steps: a helper picks the subcommand that names the
 * creature, then the group's options follow as flags.
 */
#include "formats/group_command.h"

#include "formats/plain_number.h"

namespace bestiary {

namespace {

// The command that rolls the creature alone: a set's entry, a habitat's
// animal at its place, or a profile.
std::string creatureCommand(const Sheet& first) {
  // The order decides: a set number above 0 wins even if the sheet has an animal, and the profile
  // code is the fallback.
  const SheetOrigin& origin = first.origin;
  if (origin.setNumber > 0) {
    return "bestiary sheet " + std::to_string(origin.setNumber) + " " + std::to_string(origin.entry);
  }
  if (first.animal) {
    return "bestiary encounter " + plainNumber(first.animal->habitatNumber) + " --animal " + std::to_string(origin.entry);
  }
  return "bestiary profile " + origin.profileCode;
}

}  // namespace

// Text format, a missing size and a shown legend add no flag, while the seed is stated even when
// 0. The layout option is joined without a blank, so it has to bring its own.
std::string groupCommand(const Sheet& first, const GroupCommandOptions& options) {
  std::string command = creatureCommand(first) + " --group";
  if (options.size) command += " " + std::to_string(*options.size);
  if (options.format != "text") command += " --format " + std::string(options.format);
  if (options.format == "html") {
    command += (options.paper == Paper::letter ? " --paper letter" : " --paper a4") + layoutOptionOf(options.layout);
  }
  if (!options.legend) command += " --no-legend";
  return command + " --seed " + std::to_string(options.seed);
}

}  // namespace bestiary
