/*
 * Supplies the animals of Mars as constant data, with longer paragraphs defined ahead of the table
 * that refers to them. Each row keeps its 24 items as unparsed text beside a description, and
 * space1889Lines() returns a view of the rows in table order.
 */
#include "catalogue/catalogue_lines.h"

namespace bestiary {
namespace {

// The wording leans on the row's numbers: Roogie has Move 16, twice the 8 of Green Koko and Ruumet
// Breehr, and 4 legs. Keep the two in step when changing either.
constexpr std::string_view roogieText =
    "The roogie is a small Martian predator of the dry steppes and canal "
    "banks, about the size of a large dog. It moves on four long legs and "
    "is one of the fastest runners among the animals of Mars, able to "
    "chase down small grazers over long distances in the thin air. Its "
    "narrow head carries sharp, slicing teeth. Roogies usually hunt in "
    "small packs, calling with shrill barks, and may trail caravans for "
    "scraps. They rarely attack armed travellers.";

// The row's reach "C,1,2" is one quoted item, so its two inner commas don't separate anything.
constexpr std::string_view ruumetBreehrText =
    "The ruumet breehr is one of the largest animals of Mars, a massive "
    "slow four-legged grazer that weighs several tonnes. It lives in herds "
    "on the high steppes and the fertile lands along the canals, where it "
    "feeds on grasses and the leaves of low shrubs. Its thick leathery "
    "hide and great bulk protect it from almost all predators, and a "
    "threatened adult will charge and trample its attacker. The native "
    "peoples of Mars have tamed some of them as beasts of burden, using "
    "them to pull heavy wagons and to carry loads and towers on their "
    "broad backs. A frightened herd in flight is a danger to anything in "
    "its path.";

// Read as pounds, the row's weights of 1400 to 1600 are about 635 to 726 kilograms, which fits
// "well over half a tonne". Its Move of 20 is the highest in this table.
constexpr std::string_view steppeTigerText =
    "The steppe tiger is the most feared predator of the Martian steppes, "
    "a large, long-legged hunter weighing well over half a tonne. It is "
    "not a true cat, but it resembles one in build and habits. Its tawny "
    "hide is marked with darker stripes that help it hide among the dry "
    "grasses, and its powerful jaws and long, curved claws can bring down "
    "animals much larger than itself. It is extremely fast over short "
    "distances and can run down a horse. Steppe tigers usually hunt alone "
    "or in pairs, lying in wait near water or along the trails used by "
    "herds, and they attack with a sudden rush from cover. They have been "
    "known to follow caravans for days and to attack sentries and "
    "stragglers after dark.";

// The animals of Mars.
// Items: name, ST low, ST high, DX, IQ, HT, HP low, HP high, Move, Dodge, PD,
// Armour, Dice, Adds, Type, Reach, Size, Weight low, Weight high, Legs,
// Attack, Factor, Skills, Abilities.
constexpr CreatureLine martianAnimals[] = {
    {R"~("Green Koko",20,24,13,3,15,8,10,8,6,0,0,1,-4,"cru","C",8,180,220,4,"1",1,"","")~", ""},
    {R"~("Roogie",8,10,14,5,12,11,13,16,7,1,1,1,-2,"cut","C",1,90,110,4,"1",1,"","")~", roogieText},
    {R"~("Ruumet Breehr",250,300,12,6,17,40,50,8,0,1,2,3,0,"cru","C,1,2",10,8000,10000,4,"1",1,"","")~", ruumetBreehrText},
    {R"~("Steppe Tiger",30,35,14,4,15,20,25,20,8,1,1,2,0,"cut","C",2,1400,1600,4,"Claws&Teeth",1,"","")~", steppeTigerText},
};

}  // namespace

// The array converts to a span of 4 rows without copying, and its static storage keeps the view
// valid after the call.
std::span<const CreatureLine> space1889Lines() { return martianAnimals; }

}  // namespace bestiary
