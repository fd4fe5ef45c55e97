// Any request line through the site: an answer of a status the site gives,
// with its safety headers and no line break or NUL in any header (a decoded
// parameter must never reach one raw), and never a fault. The site answers
// from the method and the target alone; header lines after the request line
// reach nothing and are left unread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sets/set_export.h"
#include "sets/set_file.h"
#include "sources/test_fixed_clock.h"
#include "test_fuzz_check.h"
#include "web/site.h"

namespace bestiary::web {
namespace {

// A user set of two creatures (set 10), so that its addresses are reached too.
std::vector<UserSet> userSets() {
  const std::string mars = builtinSetFile(6);
  std::string file = mars.substr(0, mars.find("\r\n") + 2);
  file += "Green Koko,20,24,13,3,15,8,10,8,6,0,0,1,-4,cru,C,8,180,220,4,1,1,Stealth-2,,Small.,people\r\n";
  file += "AR-Hero,0,0,12,10,11,0,0,5,0,0,1,0,0,cru,\"C,1\",1,70,90,2,Melee,1.5,,,Tall.,people\r\n";
  SetFileReading reading = readSetFile("Fuzz_Folk.csv", file);
  FUZZ_CHECK(reading.set.has_value(), "the site's own user set is refused");
  return {*reading.set};
}

const Site& site() {
  static const std::vector<UserSet> sets = userSets();
  static const testing::FixedClock clock(12 * 3600);
  static const Site site(sets, std::nullopt, Paper::a4, clock);
  return site;
}

// "METHOD TARGET HTTP/1.1" up to the line end: the method to the first
// blank, the target to the next (or the line's end).
WebRequest requestOf(std::string_view bytes) {
  const std::string_view line = bytes.substr(0, std::min(bytes.find('\n'), bytes.size()));
  const std::size_t methodEnd = std::min(line.find(' '), line.size());
  std::string_view target = line.substr(std::min(methodEnd + 1, line.size()));
  target = target.substr(0, std::min(target.find(' '), target.size()));
  if (!target.empty() && target.back() == '\r') target.remove_suffix(1);
  return {std::string(line.substr(0, methodEnd)), std::string(target)};
}

bool holdsLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

}  // namespace
}  // namespace bestiary::web

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bestiary::web;
  const WebRequest request = requestOf(std::string_view(reinterpret_cast<const char*>(data), size));
  const WebResponse response = site().respond(request);
  const std::string seen = request.method + " " + request.target + " -> " + std::to_string(response.status);
  FUZZ_CHECK(response.status == 200 || response.status == 303 || response.status == 400 || response.status == 404 ||
                 response.status == 405,
             seen + "\n" + response.body.substr(0, 2000));
  FUZZ_CHECK(!response.contentType.empty() && !response.body.empty(), seen);
  bool policy = false;
  std::string location;
  for (const auto& [name, value] : response.headers) {
    FUZZ_CHECK(!holdsLineBreakOrNul(name) && !holdsLineBreakOrNul(value), seen + "\n" + name + ": " + value);
    if (name == "Content-Security-Policy") policy = true;
    if (name == "Location") location = value;
  }
  FUZZ_CHECK(policy, seen);
  if (response.status == 303) FUZZ_CHECK(location.starts_with('/'), seen + " to " + location);
  return 0;
}
