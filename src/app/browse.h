#pragma once

#include <optional>

#include "app/browse_state.h"
#include "app/session.h"
#include "rules/creature_record.h"

namespace bestiary {

struct BrowsePosition {
  int entry = 0;  // 0: before entry 1
  int character = kFirstBrowseCharacter;
  bool operator==(const BrowsePosition&) const = default;
};

// The next creature after a position in browse order; nothing when the pass
// ends past "Z".
std::optional<BrowsePosition> nextInBrowse(const CreatureTable& creatures, int creatureCount,
                                           BrowsePosition from);

// Shows one creature after another in browse order, pass after pass, starting
// from the session's browse position. Never returns: the user leaves it with
// export, Q or R.
[[noreturn]] void runBrowse(Session& session);

}  // namespace bestiary
