#include "formats/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace bestiary {

nlohmann::ordered_json jsonNumber(float value) {
  if (std::floor(value) == value && std::fabs(value) < 1e15f) return static_cast<std::int64_t>(value);
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

}  // namespace bestiary
