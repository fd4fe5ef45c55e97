#include "web/addresses.h"

#include "web/query.h"

namespace bestiary::web {

namespace {

std::string seedPart(int seed) { return "seed=" + std::to_string(seed); }

}  // namespace

std::string menuAddress(int seed) { return "/?" + seedPart(seed); }

std::string indexAddress(int seed, int set) { return "/set?" + seedPart(seed) + "&set=" + std::to_string(set); }

std::string jumpAddress(int seed, int set) {
  return "/jump?" + seedPart(seed) + "&set=" + std::to_string(set) + "&letter=";
}

std::string habitatsAddress(int seed) { return "/habitats?" + seedPart(seed); }

std::string tableAddress(int seed, int habitat) {
  return "/table?" + seedPart(seed) + "&habitat=" + std::to_string(habitat);
}

std::string sheetAddress(const SheetSteps& steps, std::string_view format, bool download) {
  std::string address;
  if (steps.set > 0) {
    address = "/sheet?" + seedPart(steps.seed) + "&set=" + std::to_string(steps.set) +
              "&entry=" + std::to_string(steps.entry);
  } else if (steps.habitat > 0) {
    address = "/animal?" + seedPart(steps.seed) + "&habitat=" + std::to_string(steps.habitat) +
              "&place=" + std::to_string(steps.place);
  } else {
    address = "/profile?" + seedPart(steps.seed) + "&code=" + percentEncoded(steps.profile);
  }
  if (steps.rerolls > 0) address += "&rerolls=" + std::to_string(steps.rerolls);
  if (!format.empty()) address += "&format=" + std::string(format);
  if (!format.empty() && download) address += "&download=1";
  if (steps.paper) address += *steps.paper == Paper::letter ? "&paper=letter" : "&paper=a4";
  return address;
}

}  // namespace bestiary::web
