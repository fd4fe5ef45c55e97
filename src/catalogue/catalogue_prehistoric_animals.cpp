/*
 * Supplies the catalogue's animals of past ages as constant data. The descriptive paragraphs come
 * first as named constants, because the table below refers to them and C++ needs them declared
 * before that use. Each table row joins one raw string of 24 items to a description, and
 * prehistoricAnimalLines() exposes the finished table as a read-only span. Nothing here parses or
 * checks the items, so a row with a missing or swapped item still compiles and reaches the caller
 * as it stands.
 */
#include "catalogue/catalogue_lines.h"

namespace bestiary {
namespace {

// The table row names this constant as its second member, after the item string. Both members of
// CreatureLine are string views, so swapping the two would still compile and put the paragraph
// where the items belong.
constexpr std::string_view andrewsarchusText =
    "Andrewsarchus was a big mammal of the Middle Eocene, some 45 to 40 "
    "million years ago, known from a single giant skull found in Inner "
    "Mongolia in 1923 by an expedition of Roy Chapman Andrews, for whom it "
    "is named. The skull is about 83 centimetres long, with a long snout "
    "and strong, blunt teeth, suggesting a body several metres long. It "
    "was once called the largest meat-eating land mammal, but its "
    "relationships are uncertain; it is now thought to be related to the "
    "even-toed hoofed mammals, like entelodonts, hippos and whales. It may "
    "have been omnivorous.";

// Adjacent literals are joined with nothing between them, so each piece except the last ends in a
// space. Without it, "North Africa" and the next piece would read "North Africaand".
constexpr std::string_view aurochsText =
    "The aurochs was the large, wild ox of Europe, Asia and North Africa "
    "and the ancestor of domestic cattle. The last known aurochs died in "
    "Poland in 1627.";

// The paragraph stands outside the row's item string, so a comma such as the one in "24,000" is
// plain text here and can't be taken for an item separator.
constexpr std::string_view caveBearText =
    "The cave bear was a large bear that lived in Europe and western Asia "
    "during the ice ages and died out about 24,000 years ago. It was "
    "bigger than most modern brown bears, with a domed forehead and heavy "
    "limbs. Its remains have been found in great numbers in caves, where "
    "many animals died during their winter sleep, and whole cave floors "
    "have been worn smooth by its passage. Studies of its teeth and bone "
    "chemistry suggest that it fed on mostly plants. Early humans shared "
    "its caves and at times hunted it.";

// The line breaks between the pieces exist only in the source. The joined text holds no newline,
// so any wrapping for display has to happen where it is printed.
constexpr std::string_view caveLionText =
    "The cave lion was a big lion of the ice age steppes of Europe and "
    "Asia, larger than lions today. Cave art shows it without a mane. It "
    "hunted reindeer, horses and cave bear cubs and died out about 13,000 "
    "years ago.";

// The view points at a literal that lives as long as the program. Using the constant in the table
// copies just a pointer and a length, not the text.
constexpr std::string_view direWolfText =
    "The dire wolf was a large wild canine of the Americas during the "
    "Pleistocene, living from about 250,000 to 13,000 years ago. It was "
    "roughly the size of the largest modern grey wolves but more heavily "
    "built, with a broad head and massive teeth able to crush bones. "
    "Thousands of its skeletons have been recovered from the tar pits of "
    "Rancho La Brea in Los Angeles. Genetic studies in 2021 showed that it "
    "was not a close relative of the grey wolf, but belonged to a separate "
    "lineage that had evolved in the Americas for millions of years. It "
    "died out at the end of the last ice age, together with most of its "
    "larger prey.";

// The row spells this animal's name in capitals, while the text doesn't. That has no effect on the
// pairing, which comes from naming the constant in the row and not from comparing names.
constexpr std::string_view elasmotheriumText =
    "Elasmotherium was a gigantic rhinoceros of the steppes of Eurasia, "
    "with a huge, single horn on its forehead. It survived until about "
    "39,000 years ago and may lie behind some unicorn legends.";

// Unlike the table rows, the paragraphs are ordinary literals, so a double quote or a backslash
// added to the text would need escaping.
constexpr std::string_view gigantopithecusText =
    "Gigantopithecus was the largest ape known, living in the forests of "
    "southern China until about 300,000 years ago. It is known only from "
    "jaws and hundreds of teeth, so its shape is uncertain; it may have "
    "stood three metres tall and ate plants.";

// This animal's row shows why the table uses the raw string delimiter with a tilde. Its name ends
// in a parenthesis followed by a quote, and that pair would close a plain R"( literal in the
// middle of the row.
constexpr std::string_view irishElkMegalocerosText =
    "The Irish elk, or Megaloceros, was one of the largest deer that ever "
    "lived, found across Europe and northern Asia during the ice ages. It "
    "was neither an elk nor only Irish, even though many skeletons come "
    "from Irish bogs. Males carried the largest antlers of any deer, "
    "spanning up to 3.6 metres. It died out in Siberia about 7,700 years "
    "ago.";

// Commas inside quotes belong to the item. The mammoth's reach is "C,1,2", so cutting its row at
// every comma would give 26 pieces instead of 24 and shift all items after the reach.
constexpr std::string_view mammothText =
    "The woolly mammoth was an elephant of the ice age, living on the "
    "cold, grassy steppes of northern Europe, Asia and North America. It "
    "was about the size of a modern African elephant, with males standing "
    "some three metres at the shoulder. It was covered in long, shaggy "
    "hair over a dense underfur and had small ears and a short tail to "
    "reduce heat loss. Its long, curved tusks could reach four metres and "
    "were used for fighting and for sweeping snow from the plants beneath. "
    "Mammoths were hunted by early modern humans, who used their bones, "
    "tusks and hides for tools and shelters. Most died out about 10,000 "
    "years ago, but a small group survived on Wrangel Island until about "
    "4,000 years ago.";

// The row for this text has a skills item with three commas inside its quotes, so a split that
// ignored quotes would yield 27 pieces. Its legs item is 0, so code that uses the leg count must
// cope with zero.
constexpr std::string_view megalodonText =
    "Megalodon was a giant shark that lived in warm oceans across the "
    "world from about 23 to 3.6 million years ago. Like all sharks, its "
    "skeleton was made of cartilage, so it is known mainly from fossil "
    "teeth, some larger than a human hand. Estimates of its length reach "
    "15 to 18 metres. It probably hunted whales, seals and large fish, and "
    "bite marks on fossil whale bones show its attacks. Cooling oceans and "
    "competition may have led to its extinction.";

// Items have no labels, and only their position gives them meaning. In the Smilodon row, 26 and 32
// are the ST range, 20 and 24 the HP range, and the later run 1,1,2,1 is PD, armour, dice and
// adds. Ranges are written low value first.
constexpr std::string_view smilodonSabertoothText =
    "Smilodon, the best known sabre-toothed cat, lived in the Americas "
    "from about 2.5 million to 10,000 years ago. Its most striking "
    "features were its long, flattened upper canine teeth, which could "
    "reach 28 centimetres in the largest species, and its capacity to open "
    "its jaws wide. It was a powerfully built cat with strong forelimbs "
    "and a short tail, heavier than a modern lion though not taller. It "
    "probably ambushed large prey such as bison, horses and young "
    "mammoths, wrestled them to the ground with its forelimbs and then "
    "killed them with a deep bite to the throat, since its long teeth "
    "could snap against bone. Some skeletons show healed injuries that "
    "would have stopped the animal from hunting for a time, which suggests "
    "it lived in groups that shared their food. It died out at the end of "
    "the last ice age.";

// Here the name itself, "Wolverine, Ice Age", contains a comma and stays one item thanks to its
// quotes. To add another animal, define its paragraph above the table and then add the row that
// names it.
constexpr std::string_view wolverineIceAgeText =
    "The wolverine of the ice age ranged more widely than its modern "
    "relative, following cold plains as far south as central Europe, and "
    "scavenged the kills of larger predators.";

// Prehistoric animals of the ice age.
// Items: name, ST low, ST high, DX, IQ, HT, HP low, HP high, Move, Dodge, PD,
// Armour, Dice, Adds, Type, Reach, Size, Weight low, Weight high, Legs,
// Attack, Factor, Skills, Abilities.
constexpr CreatureLine prehistoricAnimals[] = {
    {R"~("Andrewsarchus",45,55,11,3,13,48,60,7,5,2,2,2,2,"imp","C,1",6,3000,5000,4,"Teeth",1,"","")~", andrewsarchusText},
    {R"~("Aurochs",48,60,9,4,13,13,16,8,4,1,1,1,2,"imp","C",3,1000,2500,4,"Horns",1,"","")~", aurochsText},
    {R"~("Cave Bear",27,33,12,5,14,24,30,7,6,1,2,2,-2,"imp","C,1",3,1200,1600,2,"Teeth",1,"","")~", caveBearText},
    {R"~("Cave Lion",34,42,12,4,15,24,30,10,7,2,2,2,0,"cut","C",2,500,700,4,"Teeth",1,"","")~", caveLionText},
    {R"~("Dire Wolf",13,16,12,4,13,13,17,7,6,1,1,1,0,"cut","C",1,150,250,4,"1",1,"","")~", direWolfText},
    {R"~("ELASMOTHERIUM",300,450,9,4,17,60,75,10,5,3,4,3,2,"cru","C,1",13,6000,10000,4,"Trampling",1,"","")~", elasmotheriumText},
    {R"~("Gigantopithecus ",25,30,12,6,15,20,30,9,6,1,1,1,1,"cru","C",1,500,700,2,"Melee",1,"","")~", gigantopithecusText},
    {R"~("IRISH ELK (MEGALOCEROS)",24,30,12,4,14,13,16,10,6,1,1,1,2,"imp","C",2,700,2000,4,"1",1,"","")~", irishElkMegalocerosText},
    {R"~("Mammoth",225,275,12,4,17,40,50,8,0,2,2,3,0,"cru","C,1,2",10,2000,3500,4,"1",1,"","")~", mammothText},
    {R"~("G4-Megalodon",50,70,10,2,12,55,65,9,5,10,1,4,0,"cut","C",30,22000,55000,0,"1",1,"Survival (Open Ocean)-4, Smell/Taste-6, Vision, Hearing -1","")~", megalodonText},
    {R"~("Smilodon (Sabertooth)",26,32,12,4,14,20,24,8,6,1,1,2,1,"imp","C",2,400,600,4,"1",1,"","")~", smilodonSabertoothText},
    {R"~("Woolly Rhinoceros",120,150,11,4,17,40,48,13,6,3,3,2,1,"cru","C,1",10,2000,4000,4,"1",1,"","")~", ""},
    {R"~("Wolverine, Ice Age",13,16,12,5,12,12,14,8,6,2,2,1,-1,"cut","C",1,50,100,4,"Teeth",1,"","")~", wolverineIceAgeText},
};

}  // namespace

// The length of 13 comes from the array, so a new row is included without changing a count here.
// The table has no end marker, so callers must stop at the span's size.
std::span<const CreatureLine> prehistoricAnimalLines() { return prehistoricAnimals; }

}  // namespace bestiary
