#include "catalogue/catalogue_lines.h"

namespace bestiary {
namespace {

// The animals of Mars.
// Items: name, ST low, ST high, DX, IQ, HT, HP low, HP high, Move, Dodge, PD,
// Armour, Dice, Adds, Type, Reach, Size, Weight low, Weight high, Legs,
// Attack, Factor, Skills, Abilities.
constexpr CreatureLine martianAnimals[] = {
    {R"~("Green Koko",20,24,13,3,15,8,10,8,6,0,0,1,-4,"cru","C",8,180,220,4,"1",1,"","")~", ""},
    {R"~("Roogie",8,10,14,5,12,11,13,16,7,1,1,1,-2,"cut","C",1,90,110,4,"1",1,"","")~", ""},
    {R"~("Ruumet Breehr",250,300,12,6,17,40,50,8,0,1,2,3,0,"cru","C,1,2",10,8000,10000,4,"1",1,"","")~", ""},
    {R"~("Steppe Tiger",30,35,14,4,15,20,25,20,8,1,1,2,0,"cut","C",2,1400,1600,4,"Claws&Teeth",1,"","")~", ""},
};

}  // namespace

std::span<const CreatureLine> space1889Lines() { return martianAnimals; }

}  // namespace bestiary
