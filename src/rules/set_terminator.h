#pragma once

#include <string_view>

namespace bestiary {

// Every creature set ends with a record whose name begins with this.
inline constexpr std::string_view kSetTerminator = "XXX";

inline bool isSetTerminator(std::string_view name) { return name.starts_with(kSetTerminator); }

}  // namespace bestiary
