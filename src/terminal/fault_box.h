#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/key_queue.h"

namespace bestiary {

// What the fault box shows, as code page 437 text: the title for the top
// border and the rows inside the frame, each exactly `innerWidth` long.
struct FaultBoxLayout {
  int innerWidth = 0;
  std::string title;
  std::vector<std::string> rows;
  int buttonRow = 0;  // index into rows
  int yesColumn = 0;  // 0-based inside the frame
  int noColumn = 0;
  static constexpr std::string_view kYesButton = "[ Yes ]";
  static constexpr std::string_view kNoButton = "[ No ]";

  int width() const { return innerWidth + 2; }
  int height() const { return static_cast<int>(rows.size()) + 2; }
};

// The box for a fault: "Unhandled Error #" and the number as the title, the
// failing step, the fault text, "Continue?" and the two buttons. Long texts
// are wrapped so the box stays inside the 80 columns.
FaultBoxLayout layoutFaultBox(int faultNumber, std::string_view faultText, std::string_view step);

// The user's choice in the box so far: Y and N answer at once; the arrows,
// Tab and Shift-Tab move between the buttons, Enter takes the selected one.
struct FaultBoxChoice {
  bool yesSelected = true;
  bool decided = false;
  bool operator==(const FaultBoxChoice&) const = default;
};

FaultBoxChoice reactToKey(FaultBoxChoice choice, Key key);

}  // namespace bestiary
