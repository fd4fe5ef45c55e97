/*
 * Holds the present-day animals, the third creature set, as compile-time data. The descriptions
 * come first as named constants; then a table joins a raw string of 24 items to one of them, or to
 * an empty string for the 17 animals that have no description. The rows stand in the order of the
 * catalogue's records, and a view of the table is all that other code can reach. Text and row are
 * tied by the constant's name alone, so a new animal needs its text declared before the table, its
 * row in the right place and an entry in the tests' expected list.
 */
#include "catalogue/catalogue_lines.h"

namespace bestiary {
namespace {

// The apostrophe in "water's" is an ordinary byte; the double quote is the one that would close
// the item. Alligator is the first row, and the tests expect the third set's offset to stand on
// that name, so a row put before it changes that expectation too.
constexpr std::string_view alligatorText =
    "The American alligator is a large reptile of the fresh waters of the "
    "south-eastern United States, living in swamps, marshes, lakes and "
    "slow rivers. Adult males reach about four metres and may weigh "
    "several hundred kilograms; females are smaller. Compared with "
    "crocodiles it has a broader, rounded snout, and the teeth of its "
    "lower jaw are hidden when the mouth is closed. It eats fish, turtles, "
    "birds and mammals, seizing prey at the water's edge and dragging it "
    "under. Females build mound nests of rotting plants and guard their "
    "young.";

// "ground-dwelling" counts as one word of 15 characters, one below the longest the tests allow. In
// the row, 1,-2 before "cut" is two items, dice 1 and adds -2.
constexpr std::string_view baboonText =
    "Baboons are large, ground-dwelling monkeys of the open savanna, "
    "woodland and rocky slopes of Africa and Arabia. They have a long, "
    "dog-like muzzle, powerful jaws and, in males, long and sharp canine "
    "teeth. Males can be twice the size of females. They live in troops of "
    "up to one hundred or more animals with a complex social order, and "
    "they communicate with calls, facial expressions and gestures. Baboons "
    "eat almost anything, including grasses, seeds, roots, fruit, insects "
    "and sometimes small animals.";

// A reworded description needs its new length in the tests, 341 here. The text is ASCII, so its
// count of characters is also its count of bytes.
constexpr std::string_view badgerText =
    "The European badger is a stocky, short-legged member of the weasel "
    "family with a black and white striped face. It lives in family groups "
    "in big networks of underground tunnels called setts, used for "
    "generations. It comes out mainly at night and feeds on earthworms, "
    "insects, roots and fruit. Its strong foreclaws make it an excellent "
    "digger.";

// The record is named "Barracuda, Great", and the quotes make the comma part of the name. A split
// there would turn the row's 24 items into 25 and move every number one column to the right.
constexpr std::string_view barracudaGreatText =
    "The great barracuda is a long, slender predatory fish found in "
    "tropical and subtropical seas around the world, often near coral "
    "reefs and mangroves. It usually reaches a length of one to one and a "
    "half metres. Its body is silvery with dark bars and scattered black "
    "spots, and its large mouth holds rows of sharp, fang-like teeth of "
    "uneven size. It hunts mostly by sight, waiting motionless and then "
    "striking with a sudden, fast burst of speed, and it feeds on smaller "
    "fish such as jacks and herrings. Barracudas are curious and often "
    "follow divers, but attacks on people are rare and are often blamed on "
    "shiny objects or poor visibility. Eating large barracuda can cause "
    "ciguatera poisoning, because toxins from reef algae build up in their "
    "flesh.";

// The last piece is the single word "winter.", and the piece before it ends with a blank for that
// reason. Literals join with nothing between them, so without the blank the text would read
// "thewinter."
constexpr std::string_view blackBearText =
    "The American black bear is the most common bear of North America, "
    "ranging from Alaska to Mexico. Despite its name its fur may be black, "
    "brown, cinnamon or even white. It climbs well and eats mainly nuts, "
    "berries and insects, with some meat. It sleeps through much of the "
    "winter.";

// The brown, grizzly and Kodiak texts are all expected to be 338 bytes long, so the length check
// passes even if they are exchanged. The constant named in each of the three rows has to be
// compared with the record name by eye.
constexpr std::string_view brownBearText =
    "The brown bear is one of the most widespread bears, found across much "
    "of northern Eurasia and North America. It is a big bear with a "
    "prominent hump of muscle over the shoulders, long claws and thick fur "
    "that ranges from blonde to nearly black. It eats grasses, roots, "
    "berries, insects, fish and mammals, and it spends the winter in a den.";

// The reach in this row is "C,1" where the Brown Bear just above has "C". A comma inside quotes
// separates nothing, so both rows have 24 items.
constexpr std::string_view grizzlyBearText =
    "The grizzly is the brown bear of inland North America, named for the "
    "silver tips on its fur that give it a grizzled look. It lives in "
    "mountains, forests and plains of Alaska, western Canada and some "
    "parts of the northern United States. It digs for roots and ground "
    "squirrels with long claws, catches salmon and can defend itself "
    "fiercely.";

// The comma in 12,000 does no harm because the description is quoted. The weights in the row, 800
// and 1500, are bare and must have none: 1,500 would become the two items 1 and 500.
constexpr std::string_view kodiakBearText =
    "The Kodiak bear is a brown bear living only on the Kodiak islands of "
    "southern Alaska, where it was isolated for about 12,000 years. It is "
    "among the largest bears in the world, rivalling the polar bear; large "
    "males may weigh over 600 kilograms. It feeds on grasses, berries and "
    "mainly on the salmon that crowd the island streams in summer.";

// Its row spells the attack "teeth" with a small letter, unlike the other rows that use the word.
// The tests compare it exactly, so evening out the spelling would make them fail.
constexpr std::string_view polarBearText =
    "The polar bear lives on the sea ice of the Arctic Ocean and is the "
    "biggest land carnivore. Its thick white fur and a fat layer keep it "
    "warm, and its black skin absorbs heat. It hunts chiefly seals, "
    "waiting at breathing holes in the ice, and it is a strong swimmer. "
    "The loss of sea ice as the climate warms is its greatest threat.";

// Low and high values stand side by side with the low one first: ST 12 and 15, HP 11 and 14,
// weight 150 and 200. The layout check asks that each is a number but does not compare the two.
constexpr std::string_view sunBearText =
    "The sun bear is the smallest of the bears, living in the tropical "
    "forests of Southeast Asia. It has short black fur and a pale, often "
    "golden patch on its chest, which gives it its name. With long curved "
    "claws and a very long tongue it tears open trees and termite nests to "
    "feed on insects, honey and fruit. It is a skilled climber and often "
    "rests in trees.";

// The adds in its row are a written 0. An empty item is read as 0 as well, but its text differs,
// and the tests compare some columns as text.
constexpr std::string_view bisonText =
    "The American bison is the largest land animal of North America, a "
    "massive wild ox with a huge head, a high shoulder hump and a shaggy "
    "mane of dark brown hair. Bulls may weigh about a tonne, cows much "
    "less. Tens of millions once roamed the Great Plains in vast herds, "
    "but hunting in the nineteenth century reduced them to a few hundred. "
    "Protected herds have since recovered strongly. Bison graze on grasses "
    "and sedges and can run surprisingly fast.";

// Set 3 starts at item 60 + 20 * 25 + 18 * 25 = 1010, after the habitats and two sets with their
// terminators. Camel is row 13, so its record starts at 1010 + 12 * 25 = 1310, and a row inserted
// above moves it by 25.
constexpr std::string_view camelText =
    "Camels are large, long-legged hoofed animals suited to deserts. The "
    "dromedary has one hump and the Bactrian camel two; the humps hold "
    "fat, not water. Camels can go for days without drinking and then "
    "drink a great deal at once. They have been used for thousands of "
    "years to carry loads.";

// Twelve pieces form one text of 782 bytes with no line break in it. Where the pieces are cut is
// free, but the joined text must neither start nor end with a blank.
constexpr std::string_view caribouText =
    "The caribou, called reindeer in Europe, is a deer of the Arctic "
    "tundra and the northern forests of North America, Europe and Asia. It "
    "is the only deer in which both males and females usually grow "
    "antlers, which are large and branching and are shed and regrown each "
    "year. Its dense coat of hollow hairs keeps it warm in extreme cold, "
    "and its broad, concave hooves support it on snow and soft ground and "
    "serve as paddles. In winter it digs through the snow to reach "
    "lichens, its main food, and in summer it eats grasses, sedges and the "
    "leaves of shrubs. Some populations make the longest land migrations "
    "of any mammal, travelling thousands of kilometres each year between "
    "their calving and wintering grounds in herds of many thousands. "
    "Northern peoples have long herded tame reindeer.";

// "semi-retractable" has 16 characters, exactly the longest word the tests allow. A comma or
// bracket attached to it would count as part of the word and break the limit.
constexpr std::string_view cheetahText =
    "The cheetah is a slender, long-legged cat of the African savanna, "
    "with a small population left in Iran. It is the fastest land animal, "
    "reaching speeds of about 100 kilometres per hour in bursts. Its light "
    "body, deep chest, flexible spine and semi-retractable claws, which "
    "grip like spikes, are all suited to the sprint. Its coat is covered "
    "with solid black spots, and black tear lines run from the eyes to the "
    "mouth. It hunts mainly by day, chasing gazelles and other small "
    "antelopes, but often loses its kills to lions and hyenas.";

// The Constrictor, one row earlier, has an empty string for its text. That is still an item:
// without it the record would have 24, and the Crocodile's name would slip into its column 25.
constexpr std::string_view crocodileText =
    "Crocodiles are large reptiles of tropical Africa, Asia, America and "
    "Australia. They have a long narrow snout, and the fourth lower tooth "
    "shows when the mouth is closed. They ambush prey at the water's edge. "
    "The saltwater crocodile is the largest living reptile.";

// Pieces of 64, 65 and 36 bytes, with their closing blanks, make the expected 165.
constexpr std::string_view dingoText =
    "The dingo is a wild dog of Australia, probably brought there by "
    "people several thousand years ago. It has a sandy coat and hunts "
    "kangaroos, rabbits and smaller prey.";

// Pieces of 67 and 68 bytes make 135, the shortest description in this set that is not empty.
// There is no lower limit; an animal without a text is expected with length 0.
constexpr std::string_view donkeyText =
    "The donkey is a domesticated member of the horse family, descended "
    "from the African wild ass, very hardy and able to carry heavy loads.";

// The reach "C,1,2" in its row is one text with two commas. Without the quotes it would become
// three items, and the size, 10, would land in column 19 instead of 17.
constexpr std::string_view elephantText =
    "Elephants are the largest living land animals, of Africa and Asia. "
    "They have a long muscular trunk used for breathing, smelling, "
    "drinking and grasping, large ears and ivory tusks. They live in "
    "family groups led by an old female and eat large amounts of grass, "
    "leaves, bark and fruit.";

// Its reach, "1,2", looks like two numbers but is a single text. The quotes decide this, not the
// characters between them.
constexpr std::string_view giraffeText =
    "The giraffe of the African savanna is the tallest living animal; tall "
    "males reach over five metres. Its very long neck has only seven "
    "vertebrae, like the neck of most mammals. Its coat is marked with a "
    "pattern of patches that differs in every animal. It browses on the "
    "leaves of acacias and other trees with its long tongue and defends "
    "itself with strong kicks.";

// The eleven rows after the Gorilla, from Cavalry Horse to Striped Hyena, have no description. One
// of them, "Heavy Warhorse ", ends its name with a blank that the tests look up exactly, so it
// must stay.
constexpr std::string_view gorillaText =
    "Gorillas are the largest living primates, ground-dwelling apes of the "
    "forests of central Africa. Adult males, called silverbacks for the "
    "grey hair on their backs, may be twice as heavy as females. Gorillas "
    "live in groups led by one silverback and eat mainly leaves, shoots, "
    "stems and fruit. Though very strong, they are usually calm and shy "
    "animals.";

// An animal that has no description gets one in three steps: declare a constant like this one,
// name it in the row in place of the empty string, and replace the 0 in the tests' expected list
// with its length.
constexpr std::string_view leopardText =
    "The leopard is a powerful big cat with a wide range across Africa and "
    "southern Asia, from rain forest to desert fringes and mountains. Its "
    "coat is covered in dark rosettes, and some animals are entirely "
    "black. It hunts mostly at night, stalking antelopes, monkeys, pigs "
    "and many other creatures, and it often carries its kill up into a "
    "tree to keep it safe from lions and hyenas. It is solitary, wary and "
    "very secretive.";

// The longest description of this set, 1006 bytes in sixteen pieces. A blank lost at one of the
// fifteen joins is hard to see here, but it shows in the tests, which compare the exact length.
constexpr std::string_view lionText =
    "The lion is a large, powerful cat of the African savanna and open "
    "woodland, with a small remaining population in the Gir Forest of "
    "western India. It is the second largest living cat after the tiger; "
    "adult males weigh about 190 kilograms and females about 125 "
    "kilograms. Lions are the only cats that live in groups. A pride "
    "usually consists of several related females, their young and one or a "
    "few adult males. The males are recognised by their manes, which grow "
    "darker and fuller with age and signal vigour to rivals and females. "
    "The lionesses do most of the hunting, working together to stalk and "
    "ambush zebras, wildebeest, buffaloes and antelopes. Males defend the "
    "territory of the pride and their roars can be heard several "
    "kilometres off. Lions rest for up to twenty hours each day. Once "
    "found across Africa, southern Europe and much of Asia, they have lost "
    "most of their former range, and their numbers have fallen sharply "
    "over the past century through habitat loss, hunting and conflict with "
    "herders.";

// The run 0,0,0,1 in its row is PD, armour, dice and adds in that order. Position alone tells the
// zeros apart, so count the columns from the name before changing one.
constexpr std::string_view piranhaText =
    "Piranhas are freshwater fish of the rivers of South America, such as "
    "the Amazon basin. They have deep bodies and strong jaws with a single "
    "row of very sharp, triangular teeth that fit together like shears. "
    "Their reputation for stripping large animals to the bone is "
    "exaggerated; most species eat fish, insects, seeds and carrion.";

// Its row leaves the adds empty: in 1,1,1,,"cut" nothing stands between the last two commas. The
// item still counts and is read as 0. Removing one comma would leave 23 items and move "cut" from
// column 15 into number column 14.
constexpr std::string_view pumaText =
    "The puma, also called cougar or mountain lion, is a large cat with "
    "the widest range of any land mammal in the Americas, from Canada to "
    "the southern Andes. Its coat is plain tan or grey. It is a solitary "
    "ambush hunter that preys mainly on deer, and it can leap great "
    "distances. It avoids people; attacks on humans are rare.";

// The two rows that follow are named "Shark, great white" and "Shark, medium". They differ only
// after the comma, so a lookup has to use the whole name; neither has a description.
constexpr std::string_view rhinocerosText =
    "Rhinoceroses are large, thick-skinned plant-eaters of Africa and "
    "southern Asia, with one or two horns on the snout made of keratin, "
    "the material of hair and nails. Their eyesight is poor, but their "
    "hearing and smell are keen. Poaching for the horns has brought "
    "several species close to extinction.";

constexpr std::string_view tigerText =
    "The tiger is the largest living cat, found in the forests and "
    "grassland of Asia from India to eastern Russia. Its orange coat with "
    "black stripes conceals it well. It is a solitary hunter of deer and "
    "wild pigs and a good swimmer. Only a few thousand remain in the wild.";

// The factor, item 22, is a bare 1 in every row of this table, between the quoted attack and the
// quoted skills, here "Tusks",1,"". A fraction is allowed in that column, such as the 1.95 of
// AR-Druuf in the first set.
constexpr std::string_view wildBoarText =
    "The wild boar is the ancestor of the domestic pig, native to Europe, "
    "Asia and North Africa. It has a bristly dark coat, a long snout and "
    "sharp tusks that grow from the canine teeth. It roots in the soil for "
    "plant food and small animals. Females and their young live in groups, "
    "and an angry boar can be very dangerous.";

// Its row ends in "","" for skills and abilities, as does every row of this table. Both must be
// present though empty, and the tests require the second to stay empty for each creature. The raw
// string stops without a comma after them.
constexpr std::string_view wolfText =
    "The grey wolf is the largest wild member of the dog family, living in "
    "packs over the northern hemisphere. A pack is usually a family group "
    "that works together to hunt large prey such as deer and moose.";

// Belongs to the last row, number 46, which the set's terminator follows in the catalogue. The
// next set has a "Wolverine, Ice Age"; the two stay distinct because names are compared whole, not
// by their beginning.
constexpr std::string_view wolverineText =
    "The wolverine is the largest land member of the weasel family, a "
    "stocky animal of the northern forests and tundra. It is famous for "
    "its strength and courage and can drive bears and wolves off their "
    "kills. It covers great distances in search of food, eating carrion "
    "and hunting small animals.";

// Present-day animals.
// Items: name, ST low, ST high, DX, IQ, HT, HP low, HP high, Move, Dodge, PD,
// Armour, Dice, Adds, Type, Reach, Size, Weight low, Weight high, Legs,
// Attack, Factor, Skills, Abilities.
constexpr CreatureLine earthAnimals[] = {
    {R"~("Alligator",18,24,12,3,12,20,26,7,6,3,4,1,1,"cut","C",5,700,1500,4,"Teeth",1,"","")~", alligatorText},
    {R"~("Baboon",9,11,14,6,16,8,10,12,7,1,1,1,-2,"cut","C",1,50,90,2,"Teeth",1,"","")~", baboonText},
    {R"~("Badger",5,7,13,4,16,8,10,6,6,1,1,1,-3,"cut","C",1,20,45,4,"1",1,"","")~", badgerText},
    {R"~("Barracuda, Great",16,20,15,3,12,16,20,12,7,3,1,1,0,"cut","C",3,75,100,0,"1",1,"","")~", barracudaGreatText},
    {R"~("Bat",1,2,13,4,13,2,2,12,6,1,1,1,-5,"cut","C",1,1,1,2,"1",1,"","")~", ""},
    {R"~("Black Bear",14,17,13,5,14,14,18,7,6,1,2,1,0,"cru","C",2,200,500,4,"1",1,"","")~", blackBearText},
    {R"~("Brown Bear",15,19,13,5,14,16,20,7,6,1,2,1,0,"cru","C",2,200,700,4,"Teeth",1,"","")~", brownBearText},
    {R"~("Grizzly Bear",22,28,13,5,14,18,22,8,6,1,2,1,2,"cru","C,1",2,400,1000,4,"Teeth",1,"","")~", grizzlyBearText},
    {R"~("Kodiak Bear",27,33,13,5,15,20,24,7,6,1,2,2,-2,"cru","C,1",3,800,1500,4,"Teeth",1,"","")~", kodiakBearText},
    {R"~("Polar Bear",27,33,13,5,15,18,24,7,6,1,2,2,-2,"cut","C,1",3,600,1400,4,"teeth",1,"","")~", polarBearText},
    {R"~("Sun Bear",12,15,13,5,11,11,14,7,6,1,2,1,-1,"cru","C,1",2,150,200,4,"1",1,"","")~", sunBearText},
    {R"~("Bison",48,70,10,4,15,20,25,13,6,1,2,1,0,"imp","C",4,1000,3000,4,"Horns",1,"","")~", bisonText},
    {R"~("Camel",40,60,9,4,12,12,15,6,4,1,1,1,1,"cru","C",3,900,1450,4,"Trample",1,"","")~", camelText},
    {R"~("Caribou",20,25,15,4,14,13,16,12,7,1,2,1,1,"imp","C",3,500,700,4,"1",1,"","")~", caribouText},
    {R"~("Cattle",40,80,8,4,14,14,17,8,4,0,0,1,1,"imp","C",3,1000,4000,4,"Horns",1,"","")~", ""},
    {R"~("Cheetah",16,20,14,4,13,13,16,30,10,0,0,1,0,"cut","C",2,110,160,4,"Teeth",1,"","")~", cheetahText},
    {R"~("Constrictor",12,24,13,3,15,16,30,3,6,0,0,1,-4,"cru","C",8,50,250,4,"1",1,"","")~", ""},
    {R"~("Crocodile",20,28,14,3,13,24,30,8,7,3,4,1,2,"cut","C",6,900,2000,4,"Teeth",1,"","")~", crocodileText},
    {R"~("Dingo",7,9,13,5,10,10,12,10,6,1,1,1,-2,"cut","C",1,45,110,4,"Teeth",1,"","")~", dingoText},
    {R"~("Dog",4,12,12,5,13,4,12,8,6,0,0,1,-2,"cut","C",1,5,150,4,"Teeth",1,"","")~", ""},
    {R"~("Donkey",20,30,10,4,13,13,13,10,6,1,1,1,-1,"cru","C,1",2,500,600,4,"Kick",1,"","")~", donkeyText},
    {R"~("Elephant",250,300,12,6,17,40,50,8,0,1,2,3,0,"cru","C,1,2",10,2500,4000,4,"Trample",1,"","")~", elephantText},
    {R"~("Giraffe",50,60,11,4,13,30,40,8,7,1,1,2,0,"cru","1,2",4,1500,4200,2,"Kick",1,"","")~", giraffeText},
    {R"~("Gorilla",20,24,13,6,14,16,20,7,6,1,1,1,0,"cut","C,1",1,200,600,2,"Melee",1,"","")~", gorillaText},
    {R"~("Cavalry Horse",32,40,12,4,13,25,30,16,8,0,0,1,2,"cru","C,1",3,900,1400,4,"Trample",1,"","")~", ""},
    {R"~("Draft Horse",50,70,10,4,13,25,30,12,6,0,0,1,2,"cru","C,1",3,1600,2500,4,"Trample",1,"","")~", ""},
    {R"~("Heavy Warhorse ",40,50,12,4,13,25,30,14,7,0,0,1,2,"cru","C,1",3,1500,2000,4,"Trample",1,"","")~", ""},
    {R"~("Racehorse",26,32,12,4,10,20,25,18,9,0,0,1,0,"cru","C,1",3,800,1400,4,"Trample",1,"","")~", ""},
    {R"~("Saddle Horse",28,35,12,4,12,20,25,16,6,0,0,1,0,"cru","C,1",3,800,1400,4,"Trample",1,"","")~", ""},
    {R"~("Pony",24,30,10,4,13,15,20,13,6,0,0,1,-2,"cru","C,1",2,350,700,4,"Trample",1,"","")~", ""},
    {R"~("Hippopotamus",100,125,8,4,16,32,40,4,4,2,3,5,0,"cru","C",10,6000,10000,4,"Teeth",1,"","")~", ""},
    {R"~("Human",8,15,10,10,8,8,15,5,5,0,0,1,0,"cru","C",1,120,260,2,"Unarmed",1,"","")~", ""},
    {R"~("Brown Hyena",8,12,14,5,14,7,12,9,13,0,0,1,-1,"cut","C",1,70,90,4,"Teeth",1,"","")~", ""},
    {R"~("Spotted Hyena",14,18,12,4,12,14,18,18,8,1,1,1,-1,"cut","C",1,125,500,4,"Teeth",1,"","")~", ""},
    {R"~("Striped Hyena",10,14,13,4,12,11,15,14,7,1,1,1,0,"cut","C",1,50,125,4,"Teeth",1,"","")~", ""},
    {R"~("Leopard",20,25,14,5,15,14,17,9,7,1,1,1,1,"cut","C",2,60,200,4,"Teeth",1,"","")~", leopardText},
    {R"~("Lion",24,30,13,4,15,16,20,10,6,1,1,2,-2,"cut","C",2,300,600,4,"Teeth",1,"","")~", lionText},
    {R"~("Piranha",1,2,13,3,13,2,3,7,6,0,0,0,1,"cut","C",1,1,10,3,"Teeth",1,"","")~", piranhaText},
    {R"~("Puma",8,22,14,5,15,13,19,10,7,1,1,1,,"cut","C",2,80,250,4,"Teeth",1,"","")~", pumaText},
    {R"~("Rhinoceros",125,150,9,4,17,40,50,14,7,2,3,2,1,"cru","C",10,2000,4000,4,"Trample",1,"","")~", rhinocerosText},
    {R"~("Shark, great white",40,50,12,3,12,35,45,9,6,1,1,2,1,"imp","C",10,1000,14000,2,"Teeth",1,"","")~", ""},
    {R"~("Shark, medium",24,30,13,3,12,20,25,9,6,1,1,2,-2,"cut","C",4,400,1600,0,"Teeth",1,"","")~", ""},
    {R"~("Tiger",35,40,14,4,15,20,25,10,7,1,1,2,0,"cut","C",2,220,600,4,"Teeth",1,"","")~", tigerText},
    {R"~("Wild Boar",20,24,14,6,15,20,25,8,7,1,2,1,1,"cut","C",2,200,400,4,"Tusks",1,"","")~", wildBoarText},
    {R"~("Wolf",8,10,14,5,12,11,13,9,7,1,1,1,-2,"cut","C",1,70,170,4,"Teeth",1,"","")~", wolfText},
    {R"~("Wolverine",10,12,12,5,10,10,12,8,6,1,2,1,-2,"cut","C",4,50,100,4,"Teeth",1,"","")~", wolverineText},
};

}  // namespace

// The array is private to this source, and this view is the way to it. The span takes its length
// from the array, so a new row needs no count changed here, and it stays valid because the array
// has static storage. The terminator is not part of it.
std::span<const CreatureLine> earthAnimalLines() { return earthAnimals; }

}  // namespace bestiary
