/*
 * Builds the site's own links from a seed and the choices made after it. The short addresses are
 * joined directly, while a sheet's address goes through one shared builder that takes the
 * separator as a parameter. Plain addresses and those written into a page therefore keep the same
 * parameters in the same order.
 */
#include "web/addresses.h"

#include <charconv>

#include "web/query.h"

namespace bestiary::web {

namespace {

void appendNumber(std::string& out, long number) {
  // Enough for a 64-bit number, which takes at most 20 characters with its sign, so the conversion
  // does not run out of room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

// Parameters after the first, each after `and`: "&" in an address, "&amp;"
// in a page.
void appendParameter(std::string& out, std::string_view and_, std::string_view name, long value) {
  out.append(and_).append(name).append("=");
  appendNumber(out, value);
}

void appendSheetAddress(std::string& out, const SheetSteps& steps, std::string_view format, bool download,
                        std::string_view and_) {
  // Zero means not chosen. A set wins over a habitat, and with neither the profile is used, so a
  // caller fills in just one of the three.
  if (steps.set > 0) {
    out.append("/sheet?seed=");
    appendNumber(out, steps.seed);
    appendParameter(out, and_, "set", steps.set);
    appendParameter(out, and_, "entry", steps.entry);
  } else if (steps.habitat > 0) {
    out.append("/animal?seed=");
    appendNumber(out, steps.seed);
    appendParameter(out, and_, "habitat", steps.habitat);
    appendParameter(out, and_, "place", steps.place);
  } else {
    out.append("/profile?seed=");
    appendNumber(out, steps.seed);
    // Percent-encoded, so it holds nothing a page would escape.
    out.append(and_).append("code=").append(percentEncoded(steps.profile));
  }
  // Optional parts are left out at their defaults, which keeps links short; `download` counts only
  // together with a format.
  if (steps.rerolls > 0) appendParameter(out, and_, "rerolls", steps.rerolls);
  if (!format.empty()) out.append(and_).append("format=").append(format);
  if (!format.empty() && download) out.append(and_).append("download=1");
  if (steps.paper) out.append(and_).append(*steps.paper == Paper::letter ? "paper=letter" : "paper=a4");
}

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
  appendSheetAddress(address, steps, format, download, "&");
  return address;
}

// Appends to what `html` already holds. Seed 42, set 3, entry 1 adds
// /sheet?seed=42&amp;set=3&amp;entry=1.
void appendSheetAddressHtml(std::string& html, const SheetSteps& steps, std::string_view format, bool download) {
  appendSheetAddress(html, steps, format, download, "&amp;");
}

}  // namespace bestiary::web
