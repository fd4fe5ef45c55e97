#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/output_channel.h"

namespace bestiary {

// The lines of a description broken at the last space within 77 characters
// and justified (every line but the last widened to 77 characters).
std::vector<std::string> justifiedLines(std::string_view text);

// Writes the framed, justified description to the current channel.
void writeDescriptionBox(OutputChannels& out, std::string_view text);

}  // namespace bestiary
