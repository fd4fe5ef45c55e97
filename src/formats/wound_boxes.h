#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "formats/text_cursor.h"

namespace bestiary {

// How many boxes to tick a wound row of `marks` shows: one for each mark
// begun, counted as the sheet counts them.
inline std::size_t woundBoxCount(float marks) {
  std::size_t count = 0;
  for (float mark = 0; mark < marks; ++mark) ++count;
  return count;
}

// Appends count pieces of pieceSize bytes, taken from run (a run of such
// pieces) a whole run at a time.
inline void appendPieces(std::string& out, std::string_view run, std::size_t pieceSize, std::size_t count) {
  const std::size_t perRun = run.size() / pieceSize;
  for (; count > perRun; count -= perRun) out += run;
  out.append(run.substr(0, count * pieceSize));
}

inline void putPieces(TextCursor& out, std::string_view run, std::size_t pieceSize, std::size_t count) {
  const std::size_t perRun = run.size() / pieceSize;
  for (; count > perRun; count -= perRun) out.put(run);
  out.put(run.substr(0, count * pieceSize));
}

// Boxes side by side, and boxes each after a blank (so that a long row wraps).
inline constexpr std::string_view kBoxRun = "\u2610\u2610\u2610\u2610\u2610\u2610\u2610\u2610"
                                            "\u2610\u2610\u2610\u2610\u2610\u2610\u2610\u2610";
inline constexpr std::string_view kSpacedBoxRun = " \u2610 \u2610 \u2610 \u2610 \u2610 \u2610 \u2610 \u2610"
                                                  " \u2610 \u2610 \u2610 \u2610 \u2610 \u2610 \u2610 \u2610";

}  // namespace bestiary
