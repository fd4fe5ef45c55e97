#pragma once

#include <nlohmann/json.hpp>

namespace bestiary {

// A sheet number for JSON: whole numbers as integers, others as the shortest
// decimal that reads back as the same float (360.8, not 360.799987...).
nlohmann::ordered_json jsonNumber(float value);

}  // namespace bestiary
