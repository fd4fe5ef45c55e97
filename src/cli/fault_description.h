#pragma once

#include <string>

#include "console/fault.h"

namespace bestiary::cli {

// The reason a file fault gives on the command line's error line.
std::string describeFault(const Fault& fault);

}  // namespace bestiary::cli
