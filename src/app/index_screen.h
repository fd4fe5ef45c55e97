#pragma once

#include "app/session.h"

namespace bestiary {

// "Bisher N Tiere eingegeben!" where the loading list stopped.
void printCountLine(TextScreen& screen, float creatureCount);

// The numbered list of the loaded set and the entry of a creature number, in
// a loop: 0 restarts, a number that names no creature shows the list again,
// any other opens that creature's sheet. Never returns.
[[noreturn]] void showIndexScreen(Session& session);

// The set title by menu choice; empty for a choice that names no set.
std::string setTitleOf(float setChoice);

}  // namespace bestiary
