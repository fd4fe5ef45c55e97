/*
 * Types random keys that suit the screen on show. At each wait the screen is classified and
 * tallied, and once the planned keys have run out a new input is planned for it, such as a number
 * and Enter on an index. currentSet_ carries the set over from the index, habitat or profile
 * screen to the sheets that follow. The random choices come from one seeded generator, so adding
 * or dropping a draw changes what a given seed plays from there on.
 */
#include "app/test_storm_port.h"

#include <system_error>

#include "app/export_file.h"
#include "console/test_scripted_port.h"
#include "text/cp437.h"

namespace bestiary::testing {

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kBell = 7;

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool startsWith(const std::string& text, std::string_view part) { return text.compare(0, part.size(), part) == 0; }

// The set choice whose index carries this title row; 0 for none.
int setOfIndexTitle(const std::string& row) {
  // The order is that of the set choices: DINOSAURS at index 1 gives 2. The closing blank keeps a
  // longer title with the same beginning, such as DINOSAURS2, from matching.
  static const std::array<std::string_view, 6> titles = {
      " PERRY RHODAN ",    " DINOSAURS ",       " EARTH ANIMALS ",
      " PREHISTORIC ANIMALS (ICE AGE) ", " FANTASY ANIMALS ", " SPACE 1889 (MARS) "};
  for (std::size_t set = 0; set < titles.size(); ++set) {
    if (startsWith(row, titles[set])) return static_cast<int>(set) + 1;
  }
  return 0;
}

}  // namespace

// The first match wins, so the order matters: the profile prompt must be looked for before the
// menu title, because a short profile leaves that title standing in row 2.
StormScreen classifyScreen(const TextScreen& screen) {
  if (startsWith(screen.rowText(25), "Press any key to continue")) return StormScreen::kProgramEnd;
  if (contains(screen.rowText(24), "(P) Export as DOC")) return StormScreen::kSheet;
  const std::string first = screen.rowText(1);
  if (startsWith(first, "  GURPS Traveller Animal Encounters from FIRST IN")) return StormScreen::kHabitat;
  // A long profile scrolls the menu away, so its prompt is looked for anywhere.
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    if (contains(screen.rowText(row), "SDEIES? ")) return StormScreen::kProfileEntry;
  }
  if (contains(screen.rowText(2), " Bestiary")) return StormScreen::kMenu;
  if (startsWith(screen.rowText(3), "  1.")) return StormScreen::kIndex;
  return StormScreen::kOther;
}

StormPort::StormPort(std::uint64_t seed, long keyBudget, std::filesystem::path exportDirectory,
                     StormTally& tally, std::atomic<std::uint64_t>& progress)
    : random_(seed), keysLeft_(keyBudget), exportDirectory_(std::move(exportDirectory)), tally_(tally),
      progress_(progress) {}

int StormPort::pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

bool StormPort::chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

void StormPort::step() {
  progress_.fetch_add(1, std::memory_order_relaxed);
  // awaitKeys() also passes through here but sets the count back to 0 right after, so 1000 pauses
  // and fault boxes in a row are allowed and the next one throws.
  if (++stepsSinceKey_ > kStepsPerKey) {
    throw StormStall{"more than " + std::to_string(kStepsPerKey) + " pauses or fault boxes without a key"};
  }
}

void StormPort::awaitKeys(const TextScreen& screen, KeyQueue& keys) {
  step();
  stepsSinceKey_ = 0;
  const StormScreen kind = classifyScreen(screen);
  note(kind, screen);
  // Checked after note(), so the screen that waits once the budget is spent is still tallied.
  if (keysLeft_ <= 0) throw testing::ScriptExhausted{};
  // Mostly one key per wait; now and then a burst typed ahead, which may
  // overflow the queue.
  const int count = chance(0.03) ? pick(2, 24) : 1;
  // Planned keys outlive a wait: "37" and Enter may be handed out over three waits. A burst that
  // empties the plan makes the next one for this same screen, even if the earlier keys will have
  // left it by then.
  for (int i = 0; i < count && keysLeft_ > 0; ++i) {
    if (planned_.empty()) plan(kind, screen);
    keys.push(planned_.front());
    planned_.pop_front();
    --keysLeft_;
    ++tally_.keys;
  }
}

void StormPort::pause(const TextScreen&, std::chrono::milliseconds) { step(); }

bool StormPort::confirmContinue(const TextScreen&, int, std::string_view, std::string_view) {
  step();
  ++tally_.faultBoxes;
  if (chance(0.1)) {
    ++tally_.faultBoxNo;
    return false;
  }
  return true;
}

void StormPort::note(StormScreen kind, const TextScreen& screen) {
  // This counts waits, not different screens: an index that waits again for the next digit is
  // counted again.
  ++tally_.screens[static_cast<std::size_t>(kind)];
  switch (kind) {
    case StormScreen::kMenu:
      currentSet_ = 0;
      break;
    case StormScreen::kProfileEntry:
      currentSet_ = 9;
      break;
    case StormScreen::kHabitat:
      currentSet_ = 7;
      break;
    case StormScreen::kIndex: {
      const int set = setOfIndexTitle(screen.rowText(1));
      // An untitled index counts in slot 0 but is remembered as 8. Its sheets then fall outside 1
      // to 6, where 8 would also overrun the seven slots of catalogueSheets.
      currentSet_ = set == 0 ? 8 : set;
      ++tally_.indexScreens[static_cast<std::size_t>(set)];
      break;
    }
    case StormScreen::kSheet:
      if (currentSet_ >= 1 && currentSet_ <= 6) {
        ++tally_.catalogueSheets[static_cast<std::size_t>(currentSet_)];
        if (jumpTyped_) ++tally_.browseSheets;
      }
      if (currentSet_ == 7) ++tally_.animalSheets;
      if (currentSet_ == 9) ++tally_.profileSheets;
      break;
    case StormScreen::kProgramEnd:
      ++tally_.programEnds;
      break;
    case StormScreen::kOther:
      break;
  }
  // Cleared after the sheet case has read it and before plan() can set it again, so a jump letter
  // counts for the next noted screen alone.
  jumpTyped_ = false;
}

Key StormPort::noiseKey() {
  // The named cases have one chance in ten each; 6 to 9 share the default, so four in ten are
  // printable characters. A key without a character has 0 first and its scan code second.
  switch (pick(0, 9)) {
    case 0:
      return Key{kBackspace, 0};
    case 1:
      return Key{0, static_cast<std::uint8_t>(pick(scan::kF1, scan::kF1 + 9))};
    case 2: {
      static constexpr std::array<std::uint8_t, 10> cursor = {scan::kHome, scan::kUp,     scan::kPageUp,
                                                              scan::kLeft, scan::kRight,  scan::kEnd,
                                                              scan::kDown, scan::kPageDown, scan::kInsert,
                                                              scan::kDelete};
      return Key{0, cursor[static_cast<std::size_t>(pick(0, 9))]};
    }
    case 3:
      return Key{static_cast<std::uint8_t>(chance(0.2) ? kBell : kTab), 0};
    case 4:
      return Key{static_cast<std::uint8_t>(pick(128, 255)), 0};
    case 5:
      return Key{static_cast<std::uint8_t>(pick(1, 31)), 0};
    default:
      return Key{static_cast<std::uint8_t>(pick(32, 126)), 0};
  }
}

void StormPort::typeText(const std::string& text) {
  for (const char c : text) {
    // Noise goes in before a character, so "12" may arrive as "1x2". It can also be code 13, the
    // same as Enter, and so come in the middle of the text.
    if (chance(0.08)) planned_.push_back(noiseKey());
    planned_.push_back(Key{static_cast<std::uint8_t>(c), 0});
  }
  planned_.push_back(Key{kEnter, 0});
}

void StormPort::planNumber(int low, int high) {
  // Sixteen of twenty draws give a plain whole number from low to high. The fraction is added
  // after the range is applied, so planNumber(1, 16) can type "16.99", and the negative and odd
  // forms ignore the range.
  switch (pick(0, 19)) {
    case 0:
      typeText("");
      return;
    case 1:
      typeText(std::to_string(-pick(0, 300)));
      return;
    case 2:
      typeText(std::to_string(pick(low, high)) + "." + std::to_string(pick(0, 99)));
      return;
    case 3: {
      static constexpr std::array<const char*, 8> odd = {"&H1F", "&O17", "1E40", "1E-50", ".5",
                                                         "-", "3e0", "99999999999"};
      typeText(odd[static_cast<std::size_t>(pick(0, 7))]);
      return;
    }
    default:
      typeText(std::to_string(pick(low, high)));
  }
}

void StormPort::planProfile() {
  static const std::string characters = "0123456789ABCDEFGHabcdefgh /,\"-.";
  std::string profile;
  // One profile in twenty is long enough to fill rows and scroll the screen; the others have 0 to
  // 8 characters, where 0 types Enter alone apart from noise.
  const int length = chance(0.05) ? pick(20, 300) : pick(0, 8);
  for (int i = 0; i < length; ++i) {
    profile += characters[static_cast<std::size_t>(pick(0, static_cast<int>(characters.size()) - 1))];
  }
  typeText(profile);
}

void StormPort::blockExportOf(const TextScreen& screen) {
  std::string title = screen.rowText(1);
  // The last " - " is taken, so a name that holds one itself stays whole: "A - B - code" gives "A
  // - B".
  const std::size_t codeStart = title.rfind(" - ");
  if (codeStart == std::string::npos) return;
  title.resize(codeStart);
  const std::size_t nameStart = title.find_first_not_of(' ');
  if (nameStart == std::string::npos) return;
  const std::string name = exportFileName(utf8Of(title.substr(nameStart)));
  std::error_code error;
  // A directory under the export's name keeps a file from being created there. create_directory()
  // returns true just when it made a new one, so a name already taken by an earlier export is not
  // listed as blocked.
  if (std::filesystem::create_directory(exportDirectory_ / name, error)) blockedNames_.insert(name);
}

void StormPort::planSheetKey(const TextScreen& screen) {
  // Out of 100: 14 export, 20 SPACE, 16 a jump letter, 3 R, and 30 noise from 70 on. Roll 53 gives
  // Q three times in ten and otherwise falls through to the Enter or digit branch, which gets the
  // rest.
  const int roll = pick(0, 99);
  if (roll < 14) {
    if (chance(0.3)) blockExportOf(screen);
    planned_.push_back(Key{static_cast<std::uint8_t>(chance(0.5) ? 'P' : 'p'), 0});
  } else if (roll < 34) {
    planned_.push_back(Key{' ', 0});
  } else if (roll < 50) {
    // P, Q and R are left out in both cases because they have branches of their own.
    static const std::string jumps = "ABCDEFGHIJKLMNOSTUVWXYZabcdefghijklmnostuvwxyz";
    planned_.push_back(Key{static_cast<std::uint8_t>(jumps[static_cast<std::size_t>(
                               pick(0, static_cast<int>(jumps.size()) - 1))]),
                           0});
    jumpTyped_ = currentSet_ >= 1 && currentSet_ <= 6;
  } else if (roll < 53) {
    planned_.push_back(Key{static_cast<std::uint8_t>(chance(0.5) ? 'R' : 'r'), 0});
  } else if (roll == 53 && chance(0.3)) {
    planned_.push_back(Key{static_cast<std::uint8_t>(chance(0.5) ? 'Q' : 'q'), 0});
  } else if (roll < 70) {
    planned_.push_back(Key{static_cast<std::uint8_t>(chance(0.5) ? kEnter : pick('0', '9')), 0});
  } else {
    planned_.push_back(noiseKey());
  }
}

void StormPort::plan(StormScreen kind, const TextScreen& screen) {
  switch (kind) {
    case StormScreen::kMenu: {
      // 7 and 9 lead to one screen each where the sets lead to many, so they
      // come up more often than their share.
      static constexpr std::array<const char*, 14> choices = {"1", "2", "3", "4", "5", "6", "7",
                                                              "7", "7", "9", "9", "",  "8", "0"};
      if (chance(0.1)) {
        planNumber(-20, 20);
      } else {
        typeText(choices[static_cast<std::size_t>(pick(0, static_cast<int>(choices.size()) - 1))]);
      }
      return;
    }
    case StormScreen::kProfileEntry:
      planProfile();
      return;
    case StormScreen::kIndex:
      if (chance(0.04)) {
        typeText("0");
      } else {
        // One draw in five reaches up to 130, to try numbers past the end of shorter indexes.
        planNumber(1, chance(0.8) ? 20 : 130);
      }
      return;
    case StormScreen::kHabitat:
      if (chance(0.03)) {
        typeText("0");
      } else {
        planNumber(1, 16);
      }
      return;
    case StormScreen::kSheet:
      planSheetKey(screen);
      return;
    case StormScreen::kProgramEnd:
    case StormScreen::kOther:
      planned_.push_back(noiseKey());
      return;
  }
}

}  // namespace bestiary::testing
