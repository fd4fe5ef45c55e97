/*
 * Supplies the second creature set as a constant table. Each row pairs a raw string with items 1
 * to 24 of a record with the description that becomes item 25, kept as a named constant above the
 * table. The rows stand in catalogue order, and the one function reachable from outside hands out
 * a view of them without copying. The tests hold the names, their order and the length of each
 * description, so an edit here usually needs a matching edit in their expected list.
 */
#include "catalogue/catalogue_lines.h"

namespace bestiary {
namespace {

// Adjacent literals are joined at compile time with nothing between them, so each piece but the
// last ends with a blank. Leaving one out would glue two words together and make the text a byte
// shorter than the 621 the tests expect.
constexpr std::string_view allosaurusText =
    "Allosaurus was a large meat-eating dinosaur of the Late Jurassic, "
    "about 155 to 145 million years ago. Its fossils are common in the "
    "Morrison Formation of the western United States. Adults reached about "
    "8.5 to 9.7 metres in length and weighed perhaps two tonnes. It walked "
    "upright on two strong hind legs, balanced by a heavy tail, and its "
    "short arms ended in three sharp, curved claws. The skull was light, "
    "with many large openings, a pair of small horns above the eyes and "
    "rows of serrated, blade-like teeth. It probably struck with its upper "
    "jaw like a hatchet and may have hunted large plant-eaters such as "
    "stegosaurs.";

// Must stay printable ASCII without a double quote: the description becomes a quoted item, and the
// next quote would close it. Commas need no care, since inside the quotes they are data.
constexpr std::string_view ankylosaurusText =
    "Ankylosaurus was a heavily armoured plant-eating dinosaur that lived "
    "at the end of the Cretaceous, some 68 to 66 million years ago, in "
    "what is now western North America. It was among the largest members "
    "of its family, reaching six to eight metres in length and several "
    "tonnes in weight. Its broad, low body rested on four short legs and "
    "was covered by bony plates set in the skin, with rows of ridged knobs "
    "along the neck and back. The wide skull carried small horns at its "
    "rear corners. The tail ended in a heavy club of fused bone, which it "
    "could swing against the legs of an attacker. It cropped low plants "
    "with a narrow beak and small leaf-shaped teeth and relied on its "
    "armour for safety.";

// The longest description in the catalogue, 1356 bytes. Its row has two texts that the tests
// compare exactly: the reach "1-8", and the attack " Tailsweep" with its leading blank, which must
// survive any tidying of the table.
constexpr std::string_view brontosaurusText =
    "Brontosaurus was a giant long-necked plant-eater of the Late "
    "Jurassic, about 156 to 146 million years ago, whose bones have been "
    "found in the Morrison Formation of Wyoming, Colorado and Utah. It "
    "belongs to the sauropods, the largest animals ever to walk on land. "
    "An adult measured about 20 to 22 metres from head to tail and may "
    "have weighed 15 tonnes or more. The body was deep and barrel-shaped "
    "and stood on four pillar-like legs; the front feet carried a single "
    "thumb claw, the hind feet had three. A long neck held a small head "
    "with peg-like teeth, suited to stripping leaves rather than chewing "
    "them, and the food was ground down in the gut. The tail was very long "
    "and tapered to a thin whip, and some scientists think it could be "
    "cracked or swung hard enough to strike at attackers. For much of the "
    "twentieth century the name was treated as a mere synonym of "
    "Apatosaurus. A detailed study published in 2015 compared many "
    "specimens and concluded that Brontosaurus differed enough to be kept "
    "as a genus of its own, so the popular name returned to scientific "
    "use. Its great size protected adults from most predators of its day. "
    "Herds may have moved across river plains and open woodland, feeding "
    "on conifers, ferns and cycads. Like birds, it had air sacs that "
    "reached into its vertebrae, which made the vast skeleton lighter than "
    "its size would suggest.";

// Its row has adds of -1. A number item may start with a minus, but the tests reject a plus sign
// or a blank in front.
constexpr std::string_view ceratosaurusText =
    "Ceratosaurus was a predatory dinosaur of the Late Jurassic, living "
    "about 153 to 148 million years ago in North America and probably also "
    "in Portugal and East Africa. It was smaller than its neighbour "
    "Allosaurus, with adults about six to seven metres long and weighing a "
    "tonne. Its most notable feature was a blade-like horn on the snout, "
    "joined by a pair of bony ridges above the eyes, probably for display. "
    "The jaws held very long, curved teeth, and a row of small bony plates "
    "ran down the middle of its back. Its arms were short, with four "
    "fingers. A deep, flexible tail has led some to suggest it was a good "
    "swimmer that hunted fish and other water animals.";

// The skills in its row, "Vision-5, Smell-4, Hearing-4, Stealth-4", are one quoted item in spite
// of three commas. Without the quotes the row would hold 27 items instead of 24, and whatever
// follows the skills would move by three columns.
constexpr std::string_view deinonychusText =
    "Deinonychus was an agile, feathered predator of the Early Cretaceous, "
    "about 115 to 108 million years ago, known from Montana and Wyoming. "
    "It grew to about three metres long, mainly tail, and weighed 70 to "
    "100 kilograms. On each hind foot it carried an enlarged, "
    "sickle-shaped claw kept raised clear of the ground while it walked. "
    "Its discovery in 1964 helped show that dinosaurs were active animals "
    "closely related to birds. Teeth found near bigger prey hint at social "
    "hunting.";

// Expected to be 496 bytes long, the same as the Velocitaptor text, so the length check would
// still pass if the two were exchanged. The pairing rests on naming the right constant in the row.
constexpr std::string_view giganotosaurusText =
    "Giganotosaurus was one of the largest meat-eating dinosaurs known, "
    "living about 99 to 97 million years ago in what is now Patagonia, "
    "Argentina. Estimates give it a length of about 12 to 13 metres and a "
    "weight of six to eight tonnes, close to the size of Tyrannosaurus. "
    "Its long, low skull was lined with narrow, serrated teeth for slicing "
    "flesh rather than crushing bone. It walked on two legs and had short, "
    "three-fingered arms. It may have preyed on young giant sauropods that "
    "shared its range.";

// Pieces of 67, 69, 69 and 18 bytes make the expected 223. The blank at the end of a piece is
// counted, so the text can be wrapped differently as long as no blank is lost or doubled.
constexpr std::string_view kronosaurusText =
    "Kronosaurus was a marine reptile of the Early Cretaceous, some 110 "
    "million years ago, from Australia. It was a pliosaur, with four long "
    "flippers, a short neck and a big head filled with conical teeth, and "
    "hunted large prey.";

// The tests allow no word longer than 16 characters, and a hyphenated compound counts as one word:
// "paddle-like" has 11.
constexpr std::string_view plesiosaurusText =
    "Plesiosaurus was a sea reptile of the Early Jurassic seas of Europe, "
    "three metres long, with a small head, long neck and four paddle-like "
    "flippers.";

// Its PD and armour are both written as 0. Leaving a zero out would keep the column count as long
// as its comma stays, but the item's text would then be empty and no longer "0".
constexpr std::string_view pteranodonText =
    "Pteranodon was a flying reptile of the Late Cretaceous, some 86 to 84 "
    "million years ago, found in Kansas. It was a pterosaur, not a "
    "dinosaur. Its wings, made of skin stretched from a long fourth "
    "finger, spanned seven metres. It had no teeth, a long pointed beak "
    "and a backward crest, and it probably caught fish at sea.";

// The record is named Quetzalcoatl, shorter than the animal's name in this text. The two are
// independent: lookups compare item 1 of the row, while rewording the description affects its
// length alone.
constexpr std::string_view quetzalcoatlText =
    "Quetzalcoatlus was one of the largest flying animals that ever lived, "
    "a pterosaur of the Late Cretaceous, about 68 to 66 million years ago, "
    "known from Texas. Its wings may have spanned ten to eleven metres yet "
    "its hollow, air-filled bones kept its weight to perhaps 200 to 250 "
    "kilograms. It had a very long, stiff neck and a huge toothless beak. "
    "On the ground it walked on all four limbs, folding its wings, and "
    "many scientists now think it hunted like a huge stork, stalking small "
    "animals on foot across plains and river banks. To take off it vaulted "
    "into the air with its strong forelimbs. The name honours the "
    "feathered serpent god of Aztec belief.";

// Its row gives the attack as "Teeth" where twelve others have "1". Item 21 is a text either way,
// so the 1 keeps its quotes; a bare 1 would fail the check of text and number columns.
constexpr std::string_view spinosaurusText =
    "Spinosaurus was a huge meat-eating dinosaur of North Africa with a "
    "tall sail on its back and jaws made for fishing.";

// The weights in its row, 4000 and 6000, have no thousands separator. Written as 4,000 the first
// would become two items, 4 and 000, and shift the rest of the record.
constexpr std::string_view stegosaurusText =
    "Stegosaurus was a plant-eating dinosaur of the Late Jurassic, about "
    "155 to 145 million years ago, found mainly in the western United "
    "States and Portugal. It grew to nine metres in length and weighed "
    "around five tonnes. Along its arched back stood two alternating rows "
    "of large, flat, roughly diamond-shaped bony plates, which may have "
    "served for display, for recognition between members of the species, "
    "or to help control body heat. The end of its tail carried four long "
    "bony spikes, often called a thagomizer, which it could swing against "
    "predators; a damaged Allosaurus tail bone shows such a wound. Its "
    "front legs were much shorter than its hind legs, so the small, narrow "
    "head was carried low, close to the ground, where it browsed on ferns, "
    "horsetails and low shrubs. Its brain was famously small.";

// Items have no labels, so position alone gives them meaning. The row starts 200,250,12,3,17 after
// the name: ST low and high, DX, IQ, HT. Exchanging the 12 and the 3 would still pass the layout
// check, since both are numbers.
constexpr std::string_view triceratopsText =
    "Triceratops was a large horned plant-eater that lived at the close of "
    "the Cretaceous in western North America. It reached about nine metres "
    "in length and up to twelve tonnes. Its massive skull carried a short "
    "horn on the nose, two long horns above the eyes and a solid, bony "
    "frill at the back. It fed on low plants with a parrot-like beak.";

// Pieces of 68 and 11 bytes make 79, the shortest description in the catalogue that is not empty.
constexpr std::string_view tylosaurusText =
    "Tylosaurus was a huge mosasaur, a sea lizard of the Late Cretaceous "
    "ocean seas.";

// The point in 1.5 and the semicolon are plain bytes of a quoted item, like other punctuation
// except the double quote. A lookup needs the record's spelling, with a capital R in Rex, not the
// one used here.
constexpr std::string_view tyrannosaurusRexText =
    "Tyrannosaurus rex was one of the largest land predators of all time, "
    "living in western North America at the very end of the Cretaceous, "
    "about 68 to 66 million years ago. Adults reached roughly 12 metres in "
    "length and may have weighed eight tonnes or more. Its massive skull, "
    "up to 1.5 metres long, held banana-sized serrated teeth, and its bite "
    "was among the strongest of any land animal. The arms were very short, "
    "with two fingers, while the hind legs were long and powerful. Its "
    "sense of smell was excellent, and its eyes faced forward, giving it "
    "good depth vision. Experts debate whether it hunted, scavenged or did "
    "both; bite marks on the bones of Triceratops and duck-billed "
    "dinosaurs show that it fed on them. Young animals were slender and "
    "fast, and they changed greatly as they grew.";

// Its row has 30,30 for HP. Low and high are separate items, so a range of a single value is
// written twice; giving it once would leave the row an item short.
constexpr std::string_view utahraptorText =
    "Utahraptor was the largest known dromaeosaur, a feathered predator of "
    "Early Cretaceous Utah with a huge, sickle claw.";

// Belongs to the last row, which the set's terminator follows in the catalogue. A dinosaur added
// after it moves each later set by 25 items and needs an entry in the tests' expected list.
constexpr std::string_view velocitaptorText =
    "Velociraptor was a small feathered predator of the Late Cretaceous, "
    "about 75 to 71 million years ago, known from Mongolia and north "
    "China. It was about two metres long, about half a metre tall at the "
    "hip and weighed some 15 kilograms. Quill knobs on its forearm show "
    "that it bore feathers. Each hind foot carried a large, curved claw "
    "that it held off the ground. A famous fossil shows one locked in "
    "combat with a Protoceratops, both killed in the same instant, "
    "probably by a collapsing sand dune.";

// The dinosaurs and the great reptiles of their seas and skies.
// Items: name, ST low, ST high, DX, IQ, HT, HP low, HP high, Move, Dodge, PD,
// Armour, Dice, Adds, Type, Reach, Size, Weight low, Weight high, Legs,
// Attack, Factor, Skills, Abilities.
constexpr CreatureLine dinosaurs[] = {
    {R"~("Allosaurus",75,100,14,3,14,40,50,11,7,2,2,4,0,"imp","C,1",12,2000,10000,2,"1",1,"","")~", allosaurusText},
    {R"~("Ankylosaurus",40,50,11,3,15,40,45,6,0,0,6,3,0,"cru","C,1,2",20,6000,12000,4,"1",1,"","")~", ankylosaurusText},
    {R"~("Brontosaurus",300,500,9,3,17,100,200,5,0,2,3,4,0,"cru","1-8",28,36000,72000,4," Tailsweep",1,"","")~", brontosaurusText},
    {R"~("Ceratosaurus",50,65,14,3,13,32,40,6,7,2,2,3,-1,"imp","C,1",9,2000,4000,2,"1",1,"","")~", ceratosaurusText},
    {R"~("Deinonychus",15,18,16,4,13,12,14,13,8,1,1,1,2,"imp","C,1",3,100,200,2,"1",1,"Vision-5, Smell-4, Hearing-4, Stealth-4","")~", deinonychusText},
    {R"~("Giganotosaurus",100,160,14,3,15,50,90,16,7,2,3,5,3,"imp","C,1,2",15,10000,18000,2,"1",1,"Skull has Armor 3, its clawed arms have a ST 9-10, Height 7 m","")~", giganotosaurusText},
    {R"~("Kronosaurus",70,90,9,3,15,50,80,14,7,2,3,5,0,"imp","C,1,2",28,30000,40000,0,"Teeth",1,"","")~", kronosaurusText},
    {R"~("Plesiosaurus",10,15,14,3,14,10,15,7,7,1,1,1,-1,"imp","C,1",3,150,250,0,"1",1,"","")~", plesiosaurusText},
    {R"~("Pteranodon",3,6,14,3,14,10,25,14,7,0,0,1,-1,"cru","C",2,30,50,2,"1",1,"","")~", pteranodonText},
    {R"~("Quetzalcoatl",7,9,14,4,11,11,13,12,7,0,0,1,0,"imp","C",4,50,190,4,"1",1,"","")~", quetzalcoatlText},
    {R"~("Spinosaurus",150,200,12,3,15,150,200,11,6,3,3,6,0,"imp","C,1,2",30,16000,32000,2,"Teeth",1,"","")~", spinosaurusText},
    {R"~("Stegosaurus",75,100,8,3,15,50,65,4,4,2,3,3,0,"imp","1,2",12,4000,6000,4,"1",1,"","")~", stegosaurusText},
    {R"~("Triceratops",200,250,12,3,17,50,75,10,6,2,6,5,0,"imp","C",15,12000,14000,4,"Horns",1,"","")~", triceratopsText},
    {R"~("Tylosaurus",40,60,10,3,15,30,45,12,6,1,2,4,-1,"imp","C,1",9,6000,20000,0,"Teeth",1,"","")~", tylosaurusText},
    {R"~("Tyrannosaurus Rex",100,150,14,3,15,50,80,17,7,2,3,5,2,"imp","C,1,2",19,8000,12000,2,"1",1,"","")~", tyrannosaurusRexText},
    {R"~("Utahraptor",30,35,15,4,15,30,30,13,7,1,1,3,1,"imp","C,1,2",6,600,800,2,"1",1,"Vision-6, Smell-6, Hearing-6, Stealth-6","")~", utahraptorText},
    {R"~("Velocitaptor",7,9,15,4,12,5,6,15,7,1,1,1,1,"imp","C,1",1,35,40,2,"1",1,"Vision-6, Smell-6, Hearing-6, Stealth-6","")~", velocitaptorText},
};

}  // namespace

// The table has static storage, so the view stays valid for the whole program. Its length comes
// from the array, 17 rows, and the terminator is not among them.
std::span<const CreatureLine> dinosaurLines() { return dinosaurs; }

}  // namespace bestiary
