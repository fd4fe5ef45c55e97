#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cli/invocation.h"
#include "cli/output_target.h"
#include "formats/output_format.h"
#include "sheet/sheet.h"

namespace bestiary::cli {

// The sheet after so many presses of SPACE, from a fresh copy of the dice.
using SheetAfter = std::function<std::optional<Sheet>(int rerolls)>;

// What writes the group --group asks for, its arguments checked first: the
// size (1-50, or the animal's number met when none is given, capped), the
// format.
std::function<void(OutputTarget&)> groupOutput(const Invocation& invocation, const SheetAfter& sheetAfter, int seed,
                                               Paper paper);

}  // namespace bestiary::cli
