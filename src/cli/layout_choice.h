#pragma once

#include <string>
#include <vector>

#include "cli/invocation.h"
#include "formats/output_format.h"

namespace bestiary::cli {

// The layout --layout names, sheets when it is not given. Only an HTML
// booklet or group lays its creatures out, so anywhere else the option is
// refused, as is a name that is no layout.
Layout layoutOf(const Invocation& invocation);

// The names --layout takes: sheets, cards.
const std::vector<std::string>& layoutNames();

}  // namespace bestiary::cli
