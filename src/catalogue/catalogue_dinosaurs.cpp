#include "catalogue/catalogue_lines.h"

namespace bestiary {
namespace {

// The dinosaurs and the great reptiles of their seas and skies.
// Items: name, ST low, ST high, DX, IQ, HT, HP low, HP high, Move, Dodge, PD,
// Armour, Dice, Adds, Type, Reach, Size, Weight low, Weight high, Legs,
// Attack, Factor, Skills, Abilities.
constexpr CreatureLine dinosaurs[] = {
    {R"~("Allosaurus",75,100,14,3,14,40,50,11,7,2,2,4,0,"imp","C,1",12,2000,10000,2,"1",1,"","")~", ""},
    {R"~("Ankylosaurus",40,50,11,3,15,40,45,6,0,0,6,3,0,"cru","C,1,2",20,6000,12000,4,"1",1,"","")~", ""},
    {R"~("Brontosaurus",300,500,9,3,17,100,200,5,0,2,3,4,0,"cru","1-8",28,36000,72000,4," Tailsweep",1,"","")~", ""},
    {R"~("Ceratosaurus",50,65,14,3,13,32,40,6,7,2,2,3,-1,"imp","C,1",9,2000,4000,2,"1",1,"","")~", ""},
    {R"~("Deinonychus",15,18,16,4,13,12,14,13,8,1,1,1,2,"imp","C,1",3,100,200,2,"1",1,"Vision-5, Smell-4, Hearing-4, Stealth-4","")~", ""},
    {R"~("Giganotosaurus",100,160,14,3,15,50,90,16,7,2,3,5,3,"imp","C,1,2",15,10000,18000,2,"1",1,"Skull has Armor 3, its clawed arms have a ST 9-10, Height 7 m","")~", ""},
    {R"~("Kronosaurus",70,90,9,3,15,50,80,14,7,2,3,5,0,"imp","C,1,2",28,30000,40000,0,"Teeth",1,"","")~", ""},
    {R"~("Plesiosaurus",10,15,14,3,14,10,15,7,7,1,1,1,-1,"imp","C,1",3,150,250,0,"1",1,"","")~", ""},
    {R"~("Pteranodon",3,6,14,3,14,10,25,14,7,0,0,1,-1,"cru","C",2,30,50,2,"1",1,"","")~", ""},
    {R"~("Quetzalcoatl",7,9,14,4,11,11,13,12,7,0,0,1,0,"imp","C",4,50,190,4,"1",1,"","")~", ""},
    {R"~("Spinosaurus",150,200,12,3,15,150,200,11,6,3,3,6,0,"imp","C,1,2",30,16000,32000,2,"Teeth",1,"","")~", ""},
    {R"~("Stegosaurus",75,100,8,3,15,50,65,4,4,2,3,3,0,"imp","1,2",12,4000,6000,4,"1",1,"","")~", ""},
    {R"~("Triceratops",200,250,12,3,17,50,75,10,6,2,6,5,0,"imp","C",15,12000,14000,4,"Horns",1,"","")~", ""},
    {R"~("Tylosaurus",40,60,10,3,15,30,45,12,6,1,2,4,-1,"imp","C,1",9,6000,20000,0,"Teeth",1,"","")~", ""},
    {R"~("Tyrannosaurus Rex",100,150,14,3,15,50,80,17,7,2,3,5,2,"imp","C,1,2",19,8000,12000,2,"1",1,"","")~", ""},
    {R"~("Utahraptor",30,35,15,4,15,30,30,13,7,1,1,3,1,"imp","C,1,2",6,600,800,2,"1",1,"Vision-6, Smell-6, Hearing-6, Stealth-6","")~", ""},
    {R"~("Velocitaptor",7,9,15,4,12,5,6,15,7,1,1,1,1,"imp","C,1",1,35,40,2,"1",1,"Vision-6, Smell-6, Hearing-6, Stealth-6","")~", ""},
};

}  // namespace

std::span<const CreatureLine> dinosaurLines() { return dinosaurs; }

}  // namespace bestiary
