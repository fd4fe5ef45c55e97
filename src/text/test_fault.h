#pragma once

#include <utility>

#include "text/fault.h"

namespace bestiary::testing {

// The number of the fault the action raises; 0 when it runs through.
// Use as EXPECT_EQ(faultRaisedBy([&] { ... }), fault::kOverflow).
template <typename Action>
int faultRaisedBy(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const Fault& raised) {
    return raised.number();
  }
  return 0;
}

}  // namespace bestiary::testing
