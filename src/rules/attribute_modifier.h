#pragma once

namespace bestiary {

// Attribute value to a small signed modifier (-3 below 1 ... +1 for 9-11, +2 for 12-14, ...).
float attributeModifier(float value);

}  // namespace bestiary
