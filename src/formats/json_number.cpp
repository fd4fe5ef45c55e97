#include "formats/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace bestiary {

void appendJsonNumber(std::string& out, float value) {
  char buffer[32];
  if (std::floor(value) == value && std::fabs(value) < 1e15f) {
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value)).ptr);
    return;
  }
  // The float's shortest decimal, as a double, in the form every JSON reader
  // of this program's files has seen so far.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double shortest = 0;
  std::from_chars(buffer, end, shortest);
  out += nlohmann::json(shortest).dump();
}

}  // namespace bestiary
