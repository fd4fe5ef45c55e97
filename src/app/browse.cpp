/*
 * Walks the loaded set by initial character, then by entry number, and starts over after the last
 * character. The position lives in the session and is read again before each search, so whatever
 * showSheet leaves there decides where the walk resumes.
 */
#include "app/browse.h"

#include "app/program.h"
#include "app/sheet_step.h"
#include "text/conversions.h"

namespace bestiary {

std::optional<BrowsePosition> nextInBrowse(const CreatureTable& creatures, int creatureCount,
                                           BrowsePosition from) {
  BrowsePosition at = from;
  for (;;) {
    // Stepping before looking keeps the starting entry from being returned again: with 17
    // creatures, entry 17 at character 65 goes on to entry 1 at 66.
    ++at.entry;
    if (at.entry > creatureCount) {
      ++at.character;
      at.entry = 1;
      if (at.character > kLastBrowseCharacter) return std::nullopt;
    }
    const std::string& name = creatures.at(static_cast<float>(at.entry)).name;
    if (!name.empty() && static_cast<unsigned char>(name[0]) == at.character) return at;
  }
}

void runBrowse(Session& session) {
  // Starts true so that a first pass begun midway can end empty without a restart.
  bool shownInLastPass = true;
  bool shownInThisPass = false;
  for (;;) {
    const int count = static_cast<int>(roundToWhole(loadedSet(session.sheets).creatureCount));
    const BrowsePosition from{static_cast<int>(roundToWhole(session.browse.currentIndex)),
                              session.browse.character};
    const std::optional<BrowsePosition> next = nextInBrowse(loadedSet(session.sheets), count, from);
    if (!next) {
      // Two passes in a row without a sheet: no name of the set can be
      // browsed, and walking on would never show anything.
      if (!shownInThisPass && !shownInLastPass) throw Restart{};
      shownInLastPass = shownInThisPass;
      shownInThisPass = false;
      session.browse.jumpPending = false;
      session.browse.character = kFirstBrowseCharacter;
      session.browse.currentIndex = 0;
      continue;
    }
    session.browse.character = next->character;
    if (showSheet(session, static_cast<float>(next->entry))) shownInThisPass = true;
  }
}

}  // namespace bestiary
