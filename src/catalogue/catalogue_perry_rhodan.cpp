#include "catalogue/catalogue_lines.h"

namespace bestiary {
namespace {

// The Perry Rhodan races; weights in kilograms, converted by the loader for "AR" rows.
// Items: name, ST low, ST high, DX, IQ, HT, HP low, HP high, Move, Dodge, PD,
// Armour, Dice, Adds, Type, Reach, Size, Weight low, Weight high, Legs,
// Attack, Factor, Skills, Abilities.
constexpr CreatureLine races[] = {
    {R"~("AR-Blue",0,0,10,10,10,0,0,5,0,0,0,0,0,"cru","C",1,50,60,2,"Melee",1,"","")~", ""},
    {R"~("AR-Ara",0,0,10,10,10,0,0,5,0,0,0,0,0,"cru","C",1,50,60,2,"Melee",1.2,"","")~", ""},
    {R"~("AR-Springer",0,0,10,10,10,0,0,5,0,0,0,0,0,"cru","C",1,90,110,2,"Melee",1,"","")~", ""},
    {R"~("AR-Terraner",0,0,10,10,10,0,0,5,0,0,0,0,0,"cru","C",1,70,90,2,"Melee",1,"","")~", ""},
    {R"~("AR-Ferrone",0,0,10,10,11,0,0,5,0,0,0,0,0,"cru","C",1,90,110,2,"Melee",1.4,"","")~", ""},
    {R"~("AR-Skoar",0,0,14,13,13,0,0,5,0,0,1,0,0,"cru","C",1,150,180,2,"Melee",1.2,"","")~", ""},
    {R"~("AR-Dumfrie",0,0,13,10,13,0,0,5,0,1,5,0,0,"cru","C",1,130,160,2,"Melee",1.2,"","")~", ""},
    {R"~("AR-Paddler",0,0,10,10,10,0,0,5,0,0,0,0,0,"cru","C",1,100,130,2,"Melee",1.2,"","")~", ""},
    {R"~("AR-Ueberschwerer",0,0,10,10,13,0,0,5,0,0,1,0,0,"cru","C",1,320,360,2,"Melee",1.9,"","")~", ""},
    {R"~("AR-Maahk",0,0,10,10,13,0,0,5,0,0,2,0,0,"cru","C",3,450,500,2,"Melee",3,"","")~", ""},
    {R"~("AR-Naat",0,0,10,10,13,0,0,5,0,0,2,0,0,"cru","C",3,1200,1300,2,"Melee",2.8,"","")~", ""},
    {R"~("AR-Epsaler",0,0,13,13,13,0,0,10,5,1,1,0,0,"cru","C,",2,400,450,2,"Melee",2.5,"","")~", ""},
    {R"~("AR-Druuf",0,0,13,13,13,0,0,10,5,1,1,0,0,"cru","C,",2,900,1100,2,"Melee",1.95,"","")~", ""},
    {R"~("AR-Ertruser",0,0,15,13,13,0,0,15,5,1,2,0,0,"cru","C,1,2",2,700,815,2,"Melee",3.5,"","")~", ""},
    {R"~("AR-Oxtorner",0,0,17,13,15,0,0,15,9,2,30,0,0,"cru","C,1",2,500,700,2,"Melee",4.8,"","")~", ""},
    {R"~("AR-Pelewon",0,0,15,10,15,0,0,25,3,1,2,0,0,"cru","C",6,2000,2100,2,"Melee",1.1,"","")~", ""},
    {R"~("AR-Haluter",0,0,16,16,16,0,0,33,9,5,23,0,0,"cru","C,1,2",6,1800,2000,2,"Melee",3.6,"","")~", ""},
    {R"~("AR-Zeitpolizist",0,0,17,17,17,0,0,35,9,0,23,0,0,"cru","C",6,2000,2100,2,"Melee",4,"","")~", ""},
    {R"~("AR-ULEB (Bestie)",0,0,18,18,18,0,0,40,9,5,30,0,0,"cru","C,1,2",6,2100,2390,2,"Melee",4.1,"","")~", ""},
};

}  // namespace

std::span<const CreatureLine> perryRhodanLines() { return races; }

}  // namespace bestiary
