#include "catalogue/catalogue_lines.h"

namespace bestiary {
namespace {

// Mythical animals.
// Items: name, ST low, ST high, DX, IQ, HT, HP low, HP high, Move, Dodge, PD,
// Armour, Dice, Adds, Type, Reach, Size, Weight low, Weight high, Legs,
// Attack, Factor, Skills, Abilities.
constexpr CreatureLine mythicalAnimals[] = {
    {R"~("Dragon, Hatchling",10,15,9,11,10,10,10,15,8,4,1,1,-1,"imp","R,C",2,150,200,4,"1",1,"","")~", ""},
    {R"~("Dragon, Young",15,25,11,11,15,16,25,10,5,1,2,1,1,"imp","R,C",4,200,400,4,"1",1,"","")~", ""},
    {R"~("Dragon, Adolescent",25,40,12,12,15,25,40,12,6,2,3,2,-1,"imp","R,C,1",4,400,800,4,"1",1,"","")~", ""},
    {R"~("Dragon, Young Adult",40,50,13,13,15,40,55,14,7,3,4,2,1,"imp","R,C,1",7,800,1500,4,"1",1,"","")~", ""},
    {R"~("Dragon, Adult",50,60,14,14,15,55,70,18,9,3,5,3,-2,"imp","R,C,1,2",12,1500,3000,4,"1",1,"","")~", ""},
    {R"~("Dragon, Old Adult",55,70,14,15,15,70,90,22,10,4,6,3,0,"imp","R,C,1,2",12,1500,3000,4,"1",1,"","")~", ""},
    {R"~("Dragon, Monstrous",70,100,14,16,15,90,115,26,10,4,7,3,1,"imp","R,C,1,2",14,3000,5000,4,"1",1,"","")~", ""},
    {R"~("Gryphon",30,35,14,5,15,20,25,15,7,1,1,2,-1,"cut","C",2,500,600,4,"1",1,"","")~", ""},
    {R"~("Ravener",30,36,15,6,16,24,30,10,7,2,2,2,0,"cut","C,1",2,1500,3000,2,"1",1,"","")~", ""},
    {R"~("Tarasque",75,75,14,5,15,100,100,7,7,4,4,3,1,"imp","C,1,2",16,2000,2000,4,"1",1,"","")~", ""},
    {R"~("Unicorn",35,40,15,5,15,16,17,18,9,1,1,2,1,"imp","C",3,800,1200,4,"1",1,"","")~", ""},
};

}  // namespace

std::span<const CreatureLine> mythicalAnimalLines() { return mythicalAnimals; }

}  // namespace bestiary
