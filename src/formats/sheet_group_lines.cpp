/*
 * Turns groups and sheets into short plain texts that the text, Markdown and HTML writers arrange
 * and, where needed, escape. Title and origin are read from the first individual, which can speak
 * for the rest because all are of one creature. The writers call sharesPenalties once and pass its
 * negated result to points, so that a modifier is printed in one place only.
 */
#include "formats/plain_number.h"
#include "formats/sheet_group.h"
#include "formats/sheet_origin_text.h"

namespace bestiary::group_lines {

std::string title(const SheetGroup& group) {
  const std::size_t size = group.individuals.size();
  return group.individuals.front().name + ", a group of " + std::to_string(size);
}

std::string origin(const SheetGroup& group) {
  std::string line = originText(group.individuals.front());
  // Without an origin the seed opens the line, with no dot before it; with neither, the line is
  // empty.
  if (group.seed) line += (line.empty() ? "seed " : " \u00b7 seed ") + std::to_string(*group.seed);
  return line;
}

std::string kind(const Sheet& sheet) {
  return "Mode " + sheet.modeLetter + ", melee level " + plainNumber(sheet.trailer.meleeLevel.value) + ", range " +
         sheet.range;
}

// index counts from zero, so index 0 prints as "1.".
std::string heading(const Sheet& sheet, std::size_t index) {
  // The option that gives this individual's sheet alone.
  return std::to_string(index + 1) + ". " + sheet.profileCode + " (--rerolls " +
         std::to_string(sheet.origin.rerolls) + ")";
}

std::vector<std::string> attributes(const Sheet& sheet) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < sheet.attributes.size(); ++i) {
    const SheetAttribute& attribute = sheet.attributes[i];
    // The field is chosen by position, so the order of sheet.attributes decides how each value is
    // printed.
    items.push_back(std::string(attribute.name) + " " + printedNumber(attribute.value, attributeField(i)) + " (" +
                    printedNumber(attribute.modifier, SheetField::attributeModifier) + ")");
  }
  items.push_back(sheet.hasArmour ? "armour " + printedNumber(sheet.armour, SheetField::armour) : "no armour");
  items.push_back("move " + printedNumber(sheet.move, SheetField::move));
  items.push_back("weight " + weightText(sheet.weight.shown, sheet.weightUnit));
  return items;
}

std::string place(const SheetHitLocation& location) {
  // A location without rolls gives its name alone, with no leading space.
  return location.rolls.empty() ? std::string(location.location)
                                : std::string(location.rolls) + " " + std::string(location.location);
}

bool sharesPenalties(const SheetGroup& group) {
  const Sheet& first = group.individuals.front();
  for (const Sheet& sheet : group.individuals) {
    for (std::size_t at = 0; at < sheet.hitLocations.size(); ++at) {
      // Locations are compared by position, which relies on the sheets listing the same ones in
      // the same order. One difference settles it; a group of one shares its modifiers with
      // itself.
      if (sheet.hitLocations[at].penalty.shown != first.hitLocations[at].penalty.shown) return false;
    }
  }
  return true;
}

std::vector<std::string> points(const Sheet& sheet, bool withPenalty) {
  std::vector<std::string> items;
  for (const SheetHitLocation& location : sheet.hitLocations) {
    items.push_back(place(location) + " " + printedNumber(location.points, SheetField::points) +
                    (withPenalty ? " (" + printedNumber(location.penalty, SheetField::penalty) + ")" : ""));
  }
  return items;
}

std::vector<std::string> effects(const Sheet& sheet) {
  const SheetWoundEffects& e = sheet.woundEffects;
  return {"major >" + printedNumber(e.majorAbove, SheetField::woundEffect), "torso speed " + printedNumber(e.majorTorsoSpeed, SheetField::woundEffect) + " m",
          "legs speed " + printedNumber(e.majorLegsSpeed, SheetField::woundEffect) + " m", "severe >" + printedNumber(e.severeAbove, SheetField::woundEffect),
          "crippled >" + printedNumber(e.crippledAbove, SheetField::woundEffect) + " to " + printedNumber(e.crippledTo, SheetField::woundEffect)};
}

std::vector<std::string> damage(const Sheet& sheet) {
  // The dice come first, then one item for each attack roll. The number of dice also selects the
  // field by which the damages are printed.
  std::vector<std::string> items = {plainNumber(sheet.attackDice) + "D6"};
  for (const SheetAttackRoll& roll : sheet.attackRolls) {
    items.push_back(plainNumber(roll.roll) + ": " + printedNumber(roll.damage, damageField(sheet.attackDice)));
  }
  return items;
}

}  // namespace bestiary::group_lines
