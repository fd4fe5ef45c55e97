#pragma once

#include <string>

namespace bestiary {

// A sheet number as JSON text, appended: whole numbers as integers, others as
// the shortest decimal that reads back as the same float (360.8, not
// 360.799987...).
void appendJsonNumber(std::string& out, float value);

}  // namespace bestiary
