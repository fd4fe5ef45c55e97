#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/output_format.h"
#include "sheet/sheet.h"

namespace bestiary {

// What a group's command line says beyond its creature.
struct GroupCommandOptions {
  std::optional<int> size;  // none: the animal's number met
  std::string_view format = "text";
  Paper paper = Paper::a4;  // said for HTML alone, the one format on paper
  Layout layout = Layout::sheets;
  bool legend = true;
  int seed = 0;
};

// The command line that writes the group of first's creature again, byte for
// byte: "bestiary sheet 2 1 --group 3 --format html --paper a4 --seed 42".
// The command line prints it in the group and the web shows it under its
// downloads, so the two cannot tell different commands.
std::string groupCommand(const Sheet& first, const GroupCommandOptions& options);

}  // namespace bestiary
