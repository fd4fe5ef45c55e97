#include "catalogue/catalogue_lines.h"

namespace bestiary {
namespace {

// Prehistoric animals of the ice age.
// Items: name, ST low, ST high, DX, IQ, HT, HP low, HP high, Move, Dodge, PD,
// Armour, Dice, Adds, Type, Reach, Size, Weight low, Weight high, Legs,
// Attack, Factor, Skills, Abilities.
constexpr CreatureLine prehistoricAnimals[] = {
    {R"~("Andrewsarchus",45,55,11,3,13,48,60,7,5,2,2,2,2,"imp","C,1",6,3000,5000,4,"Teeth",1,"","")~", ""},
    {R"~("Aurochs",48,60,9,4,13,13,16,8,4,1,1,1,2,"imp","C",3,1000,2500,4,"Horns",1,"","")~", ""},
    {R"~("Cave Bear",27,33,12,5,14,24,30,7,6,1,2,2,-2,"imp","C,1",3,1200,1600,2,"Teeth",1,"","")~", ""},
    {R"~("Cave Lion",34,42,12,4,15,24,30,10,7,2,2,2,0,"cut","C",2,500,700,4,"Teeth",1,"","")~", ""},
    {R"~("Dire Wolf",13,16,12,4,13,13,17,7,6,1,1,1,0,"cut","C",1,150,250,4,"1",1,"","")~", ""},
    {R"~("ELASMOTHERIUM",300,450,9,4,17,60,75,10,5,3,4,3,2,"cru","C,1",13,6000,10000,4,"Trampling",1,"","")~", ""},
    {R"~("Gigantopithecus ",25,30,12,6,15,20,30,9,6,1,1,1,1,"cru","C",1,500,700,2,"Melee",1,"","")~", ""},
    {R"~("IRISH ELK (MEGALOCEROS)",24,30,12,4,14,13,16,10,6,1,1,1,2,"imp","C",2,700,2000,4,"1",1,"","")~", ""},
    {R"~("Mammoth",225,275,12,4,17,40,50,8,0,2,2,3,0,"cru","C,1,2",10,2000,3500,4,"1",1,"","")~", ""},
    {R"~("G4-Megalodon",50,70,10,2,12,55,65,9,5,10,1,4,0,"cut","C",30,22000,55000,0,"1",1,"Survival (Open Ocean)-4, Smell/Taste-6, Vision, Hearing -1","")~", ""},
    {R"~("Smilodon (Sabertooth)",26,32,12,4,14,20,24,8,6,1,1,2,1,"imp","C",2,400,600,4,"1",1,"","")~", ""},
    {R"~("Woolly Rhinoceros",120,150,11,4,17,40,48,13,6,3,3,2,1,"cru","C,1",10,2000,4000,4,"1",1,"","")~", ""},
    {R"~("Wolverine, Ice Age",13,16,12,5,12,12,14,8,6,2,2,1,-1,"cut","C",1,50,100,4,"Teeth",1,"","")~", ""},
};

}  // namespace

std::span<const CreatureLine> prehistoricAnimalLines() { return prehistoricAnimals; }

}  // namespace bestiary
