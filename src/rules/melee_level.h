#pragma once

namespace bestiary {

// Melee level of a raw dexterity: 1 above 10, 2 above 11, 3 above 12,
// 4 above 13, then 5 above 15 and 6 above 17.
float meleeLevelFor(float dexterityRaw);

}  // namespace bestiary
