/*
 * Answers the site's HTTP requests: a path and query become a page, a document, a redirect or an
 * error page. Site::respond looks the path up in kRoutes, reads the query against that row's
 * parameter names and passes an Asked (query, seed, paper) to one method of Routes. Those methods
 * and their helpers throw BadRequest from whatever depth finds a value to refuse, and respond
 * alone turns it into a 400 page. The dice start from the seed in the address, so a routed request
 * without one is first redirected to the same path with a seed. Routes is made for one request;
 * the caches it refers to are shared between requests.
 */
#include "web/site.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

#include "catalogue/habitat_table.h"
#include "catalogue/menu_sets.h"
#include "core/chosen_set.h"
#include "core/encounter_sheets.h"
#include "core/group_sheets.h"
#include "core/rolled_sheet.h"
#include "core/start_up_dice.h"
#include "formats/booklet.h"
#include "formats/booklet_documents.h"
#include "formats/card_booklet.h"
#include "formats/encounter_table.h"
#include "formats/html_booklet_cover.h"
#include "formats/html_sheet.h"
#include "formats/sheet_writing.h"
#include "sets/set_sources.h"
#include "sheet/export_document.h"
#include "text/cp437.h"
#include "text/fault.h"
#include "web/addresses.h"
#include "formats/paper.h"
#include "web/bad_request.h"
#include "web/booklet_page.h"
#include "web/cards_page.h"
#include "web/group_page.h"
#include "web/loaded_set_cache.h"
#include "web/pages.h"
#include "web/query.h"
#include "web/site_page.h"
#include "web/site_resources.h"

namespace bestiary::web {

namespace {

// The highest value of 16 bits. dice() casts the seed to std::uint16_t, so 65536 would roll the
// same as 0 if it were let through, and sheetAnswerKey gives the seed 16 bits.
constexpr long kHighestSeed = 65535;
// Each reroll and each animal before the one shown is rolled again for every
// request; these bound a request's work to about a millisecond, so that no
// address costs the server much more than a page of sheets does.
constexpr long kMostRerolls = 1000;
// It is also where the animal pages end: place 1000 links to 999 but to no next animal.
constexpr long kMostAnimals = 1000;

// Takes the finished page and leaves the headers empty; respond adds the shared ones to every
// answer at its end.
WebResponse htmlResponse(std::string page, int status = 200) {
  return {status, "text/html; charset=utf-8", std::move(page), {}};
}

// Status 303 has the browser fetch the new address with GET. The body repeats the address for a
// client that does not follow it.
WebResponse redirectTo(const std::string& address) {
  WebResponse response{303, "text/plain; charset=utf-8", "See " + address + "\n", {}};
  response.headers.emplace_back("Location", address);
  return response;
}

// A file name for Content-Disposition, to save (attachment) or to show
// (inline): printable ASCII in the plain name, the whole UTF-8 name in the
// extended one.
std::string disposition(std::string_view kind, const std::string& name) {
  // The name is taken byte by byte, so a letter of two UTF-8 bytes, such as é, leaves two
  // underscores here.
  std::string plain;
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    // A quote or a backslash would end or escape the quoted name in the header, and a control
    // character could break the header line. The cast to unsigned char comes first because a plain
    // char above 127 may be negative.
    plain += code >= 32 && code < 127 && c != '"' && c != '\\' && c != ';' ? c : '_';
  }
  // A browser that knows the extended form prefers it to the plain name, which stays for those
  // that do not.
  return std::string(kind) + "; filename=\"" + plain + "\"; filename*=UTF-8''" + percentEncoded(name);
}

// What one request asks for: its checked parameters, its seed and its paper,
// the site's own unless the address names one.
struct Asked {
  // Held by reference: an Asked is only good while respond's Query exists, so it must not be kept
  // beyond the request.
  const Query& query;
  int seed;
  // Kept apart from paper so that links can repeat a paper the visitor chose without fixing the
  // site's default into every address.
  std::optional<Paper> namedPaper;
  Paper paper;
};

// Nothing means that the address names no paper; a wrong name is never nothing, it throws.
std::optional<Paper> namedPaperOf(const Query& query) {
  const std::optional<std::string> name = query.text("paper");
  if (!name) return std::nullopt;
  // The two names are compared here before paperNamed is asked, so no other name it may know gets
  // through.
  const std::optional<Paper> paper = *name == "a4" || *name == "letter" ? paperNamed(*name) : std::nullopt;
  if (!paper) throw BadRequest("paper is a4 or letter");
  return paper;
}

// Has one method for each row of kRoutes, all const and with the same signature so that the table
// can point to them. It owns nothing: the user sets and the three caches must outlive it.
class Routes {
 public:
  Routes(std::span<const UserSet> userSets, LoadedSetCache& loadedSets, DrawnAnimalsCache& drawnAnimals,
         KeptAnswers& sheetAnswers)
      : userSets_(userSets), loadedSets_(loadedSets), drawnAnimals_(drawnAnimals), sheetAnswers_(sheetAnswers) {}

  WebResponse menu(const Asked& asked) const { return htmlResponse(menuPage(asked.seed, userSets_, asked.paper)); }

  WebResponse index(const Asked& asked) const {
    const LoadedSet loaded = loadedSetOf(asked);
    return htmlResponse(
        indexPage(asked.seed, loaded.set.number, utf8Of(setTitleOf(loaded.set)), *loaded.creatures, asked.paper));
  }

  WebResponse jump(const Asked& asked) const {
    // A missing letter becomes an empty text, which fails the length check below like any other
    // bad value. That check comes first, so letter[0] is read only when there is exactly one
    // character.
    const std::string letter = asked.query.text("letter").value_or("");
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
      throw BadRequest("letter is one capital letter A-Z");
    }
    const LoadedSet loaded = loadedSetOf(asked);
    const std::optional<int> entry = entryOfLetter(*loaded.creatures, letter[0]);
    // No name to jump to: the terminal goes back to the menu as well.
    if (!entry) return redirectTo(menuAddress(asked.seed));
    return redirectTo(sheetAddress({.seed = asked.seed, .set = loaded.set.number, .entry = *entry}));
  }

  // The set is loaded before the entry is read, because the highest entry allowed is the number of
  // creatures in that set.
  WebResponse setSheet(const Asked& asked) const {
    LoadedSet loaded = loadedSetOf(asked);
    const int count = creatureCountOf(*loaded.creatures);
    SheetSteps steps = stepsOf(asked);
    steps.set = loaded.set.number;
    steps.entry = static_cast<int>(asked.query.requiredNumber("entry", 1, count));
    // Wrapped in a closure so that a kept answer costs neither the roll nor the writing of the
    // page. It captures by reference and so must run before this method returns.
    const auto answer = [&] {
      SheetNeighbours neighbours;
      neighbours.up = indexAddress(asked.seed, steps.set);
      neighbours.upLabel = "Index";
      neighbours.jump = jumpAddress(asked.seed, steps.set);
      // The first entry has no previous one and the last no next, so steppedAddress is never asked
      // for entry 0 or count + 1.
      if (steps.entry > 1) neighbours.previous = steppedAddress(steps, -1);
      if (steps.entry < count) neighbours.next = steppedAddress(steps, 1);
      // A plain page reads the entry from the loaded set and needs no dice. With a reroll or a
      // format the sheet comes from setEntrySheet, which is handed the generator as the loading
      // left it. That generator is this request's copy, so rolling it leaves the cached one as it
      // was.
      const std::optional<Sheet> sheet =
          steps.rerolls == 0 && !asked.query.text("format")
              ? std::optional<Sheet>(entrySheet(*loaded.creatures, loaded.set, steps.entry))
              : setEntrySheet(*loaded.creatures, loaded.set, steps.entry, steps.rerolls, loaded.random);
      return sheetResponse(asked, sheet, steps, neighbours);
    };
    // Without a key the answer is made for this request alone and nothing is stored.
    const std::optional<KeptAnswers::Key> key = sheetAnswerKey(asked, steps);
    if (!key) return answer();
    return *sheetAnswers_.get(*key, answer);
  }

  WebResponse habitats(const Asked& asked) const { return htmlResponse(habitatsPage(asked.seed, asked.paper)); }

  WebResponse table(const Asked& asked) const {
    const int habitat = habitatOf(asked.query);
    RandomGenerator random = dice(asked.seed);
    const EncounterTable table = encounterTableOf(encounterTableSheets(static_cast<float>(habitat), random), asked.seed);
    return htmlResponse(tablePage(asked.seed, habitat, table, asked.paper));
  }

  WebResponse animal(const Asked& asked) const {
    SheetSteps steps = stepsOf(asked);
    steps.habitat = habitatOf(asked.query);
    steps.place = asked.query.requiredNumber("place", 1, kMostAnimals);
    // Drawn on from the animals kept nearest before the place.
    const std::shared_ptr<const DrawnAnimals> drawn =
        drawnAnimals_.before(asked.seed, steps.habitat, steps.place, [&] {
          // The starting point for when no kept state can serve: the habitat begun afresh with the
          // seed's own dice, before its first animal.
          return DrawnAnimals{habitatBegun(static_cast<float>(steps.habitat), dice(asked.seed))};
        });
    // Draws on from the kept state up to the place, then applies the rerolls. The state is const
    // and held by a shared pointer, so it stays whole and alive here while other requests use the
    // cache.
    const std::optional<Sheet> sheet = animalSheetFrom(drawn->state, steps.place, steps.rerolls);
    SheetNeighbours neighbours;
    neighbours.up = habitatsAddress(asked.seed);
    neighbours.upLabel = "Habitats";
    neighbours.table = tableAddress(asked.seed, steps.habitat);
    if (steps.place > 1) neighbours.previous = steppedAddress(steps, -1);
    if (steps.place < kMostAnimals) neighbours.next = steppedAddress(steps, 1);
    return sheetResponse(asked, sheet, steps, neighbours);
  }

  WebResponse profile(const Asked& asked) const {
    SheetSteps steps = stepsOf(asked);
    // A missing code becomes an empty text and goes through the same check as a mistyped one.
    steps.profile = asked.query.text("code").value_or("");
    if (!isProfileCode(steps.profile)) {
      throw BadRequest("code is six characters 0-9 or A-F, such as 777777");
    }
    RandomGenerator random = dice(asked.seed);
    // The empty braces are the neighbours: a profile stands alone, with no sheet before or after
    // it and no index above it.
    return sheetResponse(asked, profileSheet(steps.profile, steps.rerolls, random), steps, {});
  }

  // A group of one creature: of a set's entry, a habitat's animal or a
  // profile, as the command line's --group gives it.
  WebResponse group(const Asked& asked) const {
    // groupOf has already rolled every individual, so the code below only chooses how to write
    // them: as a page when no format is named, otherwise as a document.
    AskedGroup askedGroup = groupOf(asked);
    const GroupSteps& steps = askedGroup.steps;
    SheetGroup& group = askedGroup.group;
    const std::optional<std::string> formatName = asked.query.text("format");
    if (!formatName) return htmlResponse(groupPage(group, steps, asked.paper));
    // An empty writer means that the format cannot hold a group. The check must come before the
    // last line, which dereferences outputFormatNamed without a test and so relies on every format
    // with a group writer being an output format.
    const GroupWriter writer = groupWriterOf(*formatName);
    if (!writer) throw BadRequest("format of a group is one of " + groupFormatNames());
    // Must be set before the writer runs, since the writer is given only the group and finds the
    // command in it.
    group.rollAgain = groupDownloadCommand(group, steps, *formatName, asked.paper);
    return documentResponse(asked, *outputFormatNamed(*formatName), groupFileStem(group), writer(group));
  }

  // Cards to print, four to a page: of a set, of a habitat's 2D6 table, or
  // of a group (with entry=, animal= or profile=), as --layout cards writes
  // them; the page or its HTML file.
  WebResponse cards(const Asked& asked) const {
    const Query& query = asked.query;
    const std::optional<std::string> formatName = query.text("format");
    if (formatName && *formatName != "html") throw BadRequest("format of cards is html");
    const OutputFormat& html = *outputFormatNamed("html");
    CardsAnswer answer;
    // Pushed before the helpers add theirs, so the menu link comes first on the page.
    answer.view.links.push_back(keyLink("/?seed=" + std::to_string(asked.seed), "R", "Menu", "R"));
    // These parameters decide between a group and a whole set or habitat: set=3 alone gives a card
    // for each creature of the set, while set=3&entry=5 gives a group of its fifth creature.
    if (query.text("entry") || query.text("animal") || query.text("profile")) {
      AskedGroup askedGroup = groupOf(asked);
      SheetGroup& group = askedGroup.group;
      // Set before the cards or the file are written, as both are made from this group and take
      // their layout from it.
      group.layout = Layout::cards;
      group.rollAgain = groupDownloadCommand(group, askedGroup.steps, "html", asked.paper, Layout::cards);
      // The download of a group ends here; the return further down serves only sets and habitats.
      if (formatName) return documentResponse(asked, html, groupFileStem(group) + "-cards", groupWriterOf("html")(group));
      groupCards(asked, askedGroup, answer);
    } else {
      // Refused rather than ignored, so that nobody takes a whole set's cards for a group of the
      // size they asked for.
      if (query.text("size")) throw BadRequest("size is of a group's cards: with entry=N, animal=N or profile=CODE");
      // The download is the document; the page prints its cells alone.
      std::string& written = formatName ? answer.document : answer.view.cells;
      // One sink serves both uses: written refers to the download's document or to the page's
      // cells, and the helpers need not know which.
      const ByteSink write = [&written](std::string_view piece) { written += piece; };
      StreamOptions options{std::nullopt, true, asked.paper, true, Layout::cards};
      options.cellsOnly = !formatName;
      if (query.text("habitat")) {
        habitatCards(asked, options, write, answer);
      } else {
        setCards(asked, options, write, answer);
      }
      // Appended only after the helper has run, because habitatCards and setCards assign the
      // command and the address and would wipe out anything added earlier.
      answer.view.command += commandOptions(asked);
      answer.view.explanation = "Print gives the cards, four to a page: the title, contents and legend, then a card for "
                                "each creature, its wound track to tick.";
      answer.address += paperPart(asked);
    }
    if (formatName) return documentResponse(asked, html, answer.stem, std::move(answer.document));
    // The address already has its query by now, so more parameters can follow with "&".
    answer.view.htmlDownload = answer.address + "&format=html&download=1";
    return htmlResponse(cardsPage(answer.view, asked.paper));
  }

  // A set's or a habitat's booklet: a page to print, or the file the
  // command line's booklet writes (HTML or Markdown).
  WebResponse booklet(const Asked& asked) const {
    const Query& query = asked.query;
    const std::optional<std::string> formatName = query.text("format");
    // With no format named this is HTML, which the page then uses to make its cover; a named
    // format has to be one that hasBooklet accepts.
    const OutputFormat* format = outputFormatNamed(formatName.value_or("html"));
    if (!format || !hasBooklet(*format)) throw BadRequest("format of a booklet is html or markdown");
    // One of the two is enough. When both are given the habitat wins, in the file and in the page
    // alike.
    if (!query.text("habitat") && !query.text("set")) throw BadRequest("a booklet is of set=N or habitat=N");
    if (formatName) {
      std::string bytes;
      const ByteSink write = [&bytes](std::string_view piece) { bytes += piece; };
      const StreamOptions options{std::nullopt, true, asked.paper};
      std::string stem;
      if (query.text("habitat")) {
        const int habitat = habitatOf(query);
        writeEncounterBooklet(habitat, std::nullopt, static_cast<std::uint16_t>(asked.seed), options, *format, write);
        stem = "habitat-" + std::to_string(habitat);
      } else {
        const LoadedSet loaded = loadedSetOf(asked);
        // Needs a name of its own: the booklet only looks at this list, so a temporary would be
        // gone before the writing starts.
        const std::vector<int> entries = everyEntry(loaded);
        writeSetBooklet(wholeSetBooklet(asked, loaded, entries), *format, options, write);
        stem = setBookletFileName(loaded.set, *format);
        // The file name comes with its extension and documentResponse adds the extension again, so
        // it is cut off here to leave the stem.
        stem.resize(stem.size() - format->fileExtension.size());
      }
      return documentResponse(asked, *format, stem, std::move(bytes));
    }
    BookletView view;
    view.seed = asked.seed;
    // The page's own address, so that its downloads are of the same booklet.
    std::string address = "/booklet?seed=" + std::to_string(asked.seed);
    if (query.text("habitat")) {
      const int habitat = habitatOf(query);
      habitatBookletView(asked, habitat, *format, view);
      address += "&habitat=" + std::to_string(habitat);
    } else {
      const LoadedSet loaded = loadedSetOf(asked);
      setBookletView(asked, loaded, *format, view);
      address += "&set=" + std::to_string(loaded.set.number);
    }
    view.command += commandOptions(asked);
    // The paper is always spelled out in the downloads, even when the page's address left it to
    // the site, so the file has the same paper as the page it came from.
    view.htmlDownload = address + paperPart(asked) + "&format=html&download=1";
    view.markdownDownload = address + paperPart(asked) + "&format=markdown&download=1";
    return htmlResponse(bookletPage(view, asked.paper));
  }

 private:
  // The steps are what addresses are built from; the group holds the rolled individuals and what a
  // writer prints.
  struct AskedGroup {
    GroupSteps steps;
    SheetGroup group;
  };

  // The group an address asks for, its individuals rolled.
  AskedGroup groupOf(const Asked& asked) const {
    const Query& query = asked.query;
    // A size left out stays empty here and is worked out from the creature's sheet further down.
    GroupSteps steps{stepsOf(asked), query.number("size", 1, kLargestGroup)};
    SheetSteps& creature = steps.creature;
    // The steps stand for the creature itself at its first roll. Each individual's own count of
    // rerolls is kept in its sheet's origin, from which groupCards makes its links.
    creature.rerolls = 0;
    // Declared outside the branches because the closure for a set refers to it and is called after
    // its branch has ended.
    std::optional<LoadedSet> loaded;
    std::function<std::optional<Sheet>(int)> sheetAfter;
    // The first match wins: set, then habitat, then profile. Each branch fills in the creature's
    // steps and leaves in sheetAfter a way to roll that creature after a given number of rerolls.
    if (query.text("set")) {
      loaded = loadedSetOf(asked);
      creature.set = loaded->set.number;
      creature.entry = static_cast<int>(query.requiredNumber("entry", 1, creatureCountOf(*loaded->creatures)));
      sheetAfter = [&](int rerolls) {
        // A fresh copy for each call, so the sheet after three rerolls is the same whether or not
        // others were rolled before it.
        RandomGenerator random = loaded->random;
        return setEntrySheet(*loaded->creatures, loaded->set, creature.entry, rerolls, random);
      };
    } else if (query.text("habitat")) {
      creature.habitat = habitatOf(query);
      creature.place = query.requiredNumber("animal", 1, kMostAnimals);
      sheetAfter = animalSheetsAt(static_cast<float>(creature.habitat), creature.place, dice(asked.seed));
    } else {
      // An address with none of the three ends up here with an empty profile, which is why the
      // refusal lists all the forms.
      creature.profile = query.text("profile").value_or("");
      if (!isProfileCode(creature.profile)) {
        throw BadRequest("a group is of set=N&entry=N, habitat=N&animal=N or profile=CODE (six characters 0-9 or A-F)");
      }
      sheetAfter = [&](int rerolls) {
        RandomGenerator random = dice(asked.seed);
        return profileSheet(creature.profile, rerolls, random);
      };
    }
    // Rolled before the group is made, for two reasons: a creature that cannot be rolled is
    // refused at once, and a size left out is taken from this sheet.
    const std::optional<Sheet> first = sheetAfter(0);
    if (!first) throw BadRequest(rerollRefusal("this creature", 0));
    SheetGroup group;
    // A size in the address is used as it is. Otherwise groupSizeOfNumberMet reads one from the
    // sheet and can write a note into the group; when it finds none, the visitor is asked to name
    // a size.
    const std::optional<int> size =
        steps.size ? std::optional<int>(static_cast<int>(*steps.size)) : groupSizeOfNumberMet(*first, group.note);
    if (!size) throw BadRequest("size is a whole number 1-" + std::to_string(kLargestGroup));
    group.individuals = groupSheets(*size, sheetAfter);
    group.seed = asked.seed;
    group.paper = asked.paper;
    // sheetAfter refers to locals of this method, so it must not be returned with the group; by
    // now the individuals are plain sheets and need it no longer.
    return {steps, std::move(group)};
  }

  // Reads the first individual, so the group must not be empty; groupOf accepts a named size only
  // from 1 up. A group of five gets a stem ending in "-group-5".
  static std::string groupFileStem(const SheetGroup& group) {
    return exportFileStem(group.individuals.front().name) + "-group-" + std::to_string(group.individuals.size());
  }

  // A document in a format, shown or saved as sheets' are.
  static WebResponse documentResponse(const Asked& asked, const OutputFormat& format, const std::string& stem,
                                      std::string bytes) {
    const std::optional<std::string> download = asked.query.text("download");
    if (download && *download != "1") throw BadRequest("download is 1 or left out");
    const bool readable = format.name == "text" || format.name == "markdown" || format.name == "json";
    // Only the readable formats can open in the browser, and download=1 turns even those into
    // files. Any other format is an attachment with or without it.
    const bool shown = readable && !download;
    WebResponse response{200, shown ? readableMediaType(format) : std::string(format.mediaType), std::move(bytes), {}};
    response.headers.emplace_back("Content-Disposition", disposition(shown ? "inline" : "attachment",
                                                                     stem + std::string(format.fileExtension)));
    return response;
  }

  // Each call starts a new generator at the seed's first state. Two methods that call this with
  // one seed and draw in the same order therefore get the same results.
  static RandomGenerator dice(int seed) { return startUpDice(static_cast<std::uint16_t>(seed)).random; }

  // A set as the menu loads it after start-up, and the dice as it leaves them.
  // Made once per set and seed and shared (the site's cache); the dice are
  // this request's own copy.
  struct LoadedSet {
    ChosenSet set;
    // Shares ownership with the cache, so the creatures stay in memory for this request even if
    // the cache lets go of them.
    std::shared_ptr<const LoadedCreatures> kept;
    // Points into kept and must not be used after the last copy of kept is gone.
    const CreatureTable* creatures;
    RandomGenerator random;
  };

  LoadedSet loadedSetOf(const Asked& asked) const {
    const ChosenSet set = chosenSet(asked.query);
    std::shared_ptr<const LoadedCreatures> kept = loadedSets_.get(set.number, asked.seed, [&] {
      RandomGenerator random = dice(asked.seed);
      // Loading draws from the dice, so the generator has to be stored after this line: what is
      // kept is its state once the set is loaded, from which rerolls go on.
      std::unique_ptr<const CreatureTable> creatures = loadedSet(set, random);
      return LoadedCreatures{std::move(creatures), random};
    });
    // Both are read out before the return moves kept away. Inside the braces they would be
    // evaluated after the move and would reach through an empty pointer.
    const CreatureTable* creatures = kept->creatures.get();
    const RandomGenerator random = kept->random;
    return {set, std::move(kept), creatures, random};
  }

  ChosenSet chosenSet(const Query& query) const {
    // With no user sets this is one below kFirstUserSet, so the second range in isSet is empty;
    // with three sets it is kFirstUserSet + 2.
    const long lastUserSet = kFirstUserSet + static_cast<long>(userSets_.size()) - 1;
    const auto isSet = [lastUserSet](long set) {
      return (set >= 1 && set <= kCatalogueSets) || (set >= kFirstUserSet && set <= lastUserSet);
    };
    // The menu lists the encounters as the seventh; they have pages of their own.
    const std::string encounters = query.text("set") == std::to_string(kEncounterChoice)
                                       ? " (set 7, the animal encounters: see the habitats)"
                                       : "";
    // The hint about the habitats is added only when the address asked for the encounters' number,
    // so other refusals stay short.
    const long set =
        query.requiredNumberWhere("set", isSet, "sets are " + setNumbersText(userSets_.size()) + encounters);
    if (set <= kCatalogueSets) return {static_cast<int>(set)};
    // The first user set has index 0. isSet has already bounded the number, so the index is within
    // the list; the ChosenSet holds a pointer into that list, which must stay in place.
    return {static_cast<int>(set), &userSets_[static_cast<std::size_t>(set - kFirstUserSet)]};
  }

  static int habitatOf(const Query& query) {
    return static_cast<int>(query.requiredNumber("habitat", 1, kHabitatCount));
  }

  static SheetSteps stepsOf(const Asked& asked) {
    SheetSteps steps;
    steps.seed = asked.seed;
    // Takes the paper the address named, not the one in force, so links made from these steps name
    // a paper only when the visitor did.
    steps.paper = asked.namedPaper;
    steps.rerolls = static_cast<int>(asked.query.number("rerolls", 0, kMostRerolls).value_or(0));
    return steps;
  }

  // The entry or animal so many places on, as its own steps from start-up.
  static std::string steppedAddress(SheetSteps steps, int by) {
    // A set above zero means that the steps are of an entry, otherwise of a habitat's animal:
    // entry 5 by -1 gives entry 4. The caller checks that the neighbour exists. The steps are a
    // copy, so the caller's stay as they were.
    if (steps.set > 0) {
      steps.entry += by;
    } else {
      steps.place += by;
    }
    // The neighbour opens at its first roll, not at as many rerolls as this sheet has had.
    steps.rerolls = 0;
    return sheetAddress(steps);
  }

  // What a set entry's answer depends on: its set, seed, entry, rerolls,
  // format, download and paper, all in one number; nothing for an answer
  // made for its request alone (a value to refuse, or one past the key's room).
  static std::optional<KeptAnswers::Key> sheetAnswerKey(const Asked& asked, const SheetSteps& steps) {
    // Zero stands for the page itself, and the formats count from 1 in the order of outputFormats.
    long long format = 0;
    if (const std::optional<std::string> name = asked.query.text("format")) {
      const std::span<const OutputFormat> formats = outputFormats();
      const auto found = std::find_if(formats.begin(), formats.end(),
                                      [&](const OutputFormat& each) { return each.name == *name; });
      // A format has four bits in the key, so its number must stay at 15 or less. An unknown name
      // gets no key and is left for sheetResponse to refuse.
      if (found == formats.end() || formats.size() >= 16) return std::nullopt;
      format = found - formats.begin() + 1;
    }
    long long download = 0;
    if (const std::optional<std::string> downloadText = asked.query.text("download")) {
      if (*downloadText != "1") return std::nullopt;
      download = 1;
    }
    // Each value must fit its field, or it would spill into the next and two sheets could share a
    // key. Rerolls have ten bits, up to 1023, which holds kMostRerolls; raising that limit past
    // 1023 would leave some sheets unkept.
    if (steps.set < 0 || steps.set >= 1 << 15 || steps.entry >= 1 << 16 || steps.rerolls >= 1 << 10 ||
        asked.seed < 0 || asked.seed >= 1 << 16) {
      return std::nullopt;
    }
    // From the lowest bit up: entry 16 bits, seed 16, rerolls 10, format 4, download 1, paper 1,
    // then the set in 15, which keeps the sign bit clear. Set 2, seed 5, entry 3 on A4 with
    // nothing else gives 2 << 48 plus 5 * 65536 + 3, which is 2 << 48 plus 327683.
    return static_cast<long long>(steps.set) << 48 | static_cast<long long>(asked.paper == Paper::letter) << 47 |
           download << 46 | format << 42 | static_cast<long long>(steps.rerolls) << 32 |
           static_cast<long long>(asked.seed) << 16 | steps.entry;
  }

  WebResponse sheetResponse(const Asked& asked, const std::optional<Sheet>& sheet, const SheetSteps& steps,
                            const SheetNeighbours& neighbours) const {
    // An empty sheet means that the creature could not be rolled with this many rerolls, so the
    // refusal names the count.
    if (!sheet) throw BadRequest(rerollRefusal("this creature", steps.rerolls));
    const std::optional<std::string> formatName = asked.query.text("format");
    if (!formatName) return htmlResponse(sheetPage(*sheet, steps, neighbours, asked.paper));
    const OutputFormat* format = outputFormatNamed(*formatName);
    if (!format) throw BadRequest("format is one of " + outputFormatNames());
    const std::optional<std::string> download = asked.query.text("download");
    if (download && *download != "1") throw BadRequest("download is 1 or left out");
    // Text, Markdown and JSON open in the browser to read and copy from,
    // unless a download is asked for; .DOC and HTML are always files.
    const bool readable = format->name == "text" || format->name == "markdown" || format->name == "json";
    const bool shown = readable && !download;
    WebResponse response{200, shown ? readableMediaType(*format) : std::string(format->mediaType), {}, {}};
    // The writer hands over its output in pieces, and each is appended to the body in turn.
    writeSheet(*format, *sheet, StreamOptions{steps.seed, false, asked.paper},
               [&response](std::string_view bytes) { response.body += bytes; });
    response.headers.emplace_back(
        "Content-Disposition",
        disposition(shown ? "inline" : "attachment", exportFileStem(sheet->name) + std::string(format->fileExtension)));
    return response;
  }

  // What a browser shows as text: Markdown as plain text (a browser would
  // save text/markdown), each in UTF-8.
  static std::string readableMediaType(const OutputFormat& format) {
    // Meant for the three readable formats only: whatever is not JSON is labelled plain text.
    return format.name == "json" ? "application/json; charset=utf-8" : "text/plain; charset=utf-8";
  }


  // What a cards page or its download is made of.
  struct CardsAnswer {
    CardsView view;
    std::string document;  // the download's document, when it is asked for
    std::string address;   // the page's own address, for its download
    std::string stem;      // the download's file name, without its extension
  };

  // The paper and the seed as the command line takes them, for a page's command.
  static std::string commandOptions(const Asked& asked) {
    // Starts with a space, so that it can be appended to a command as it is: seed 5 on A4 gives "
    // --paper a4 --seed 5". One part is made a std::string because two plain literals cannot be
    // added.
    return (asked.paper == Paper::letter ? " --paper letter" : " --paper a4") + std::string(" --seed ") +
           std::to_string(asked.seed);
  }

  // Begins with "&", so it may only follow an address that already has a parameter.
  static std::string paperPart(const Asked& asked) {
    return asked.paper == Paper::letter ? "&paper=letter" : "&paper=a4";
  }

  // Draws from fresh dice just as table() does, so the cards and the booklet of a habitat show the
  // same animals as its 2D6 table page for that seed.
  static EncounterTable habitatTableOf(const Asked& asked, int habitat) {
    RandomGenerator random = dice(asked.seed);
    return encounterTableOf(encounterTableSheets(static_cast<float>(habitat), random), asked.seed);
  }

  // Entries count from 1, as they do in addresses. A set with no creatures gives an empty list.
  static std::vector<int> everyEntry(const LoadedSet& loaded) {
    std::vector<int> entries;
    for (int entry = 1; entry <= creatureCountOf(*loaded.creatures); ++entry) entries.push_back(entry);
    return entries;
  }

  // A whole set's booklet; it reads entries, which must outlive it.
  static SetBooklet wholeSetBooklet(const Asked& asked, const LoadedSet& loaded, std::span<const int> entries) {
    return SetBooklet{loaded.set, *loaded.creatures, entries, asked.seed, std::to_string(loaded.set.number)};
  }

  static void groupCards(const Asked& asked, const AskedGroup& askedGroup, CardsAnswer& answer) {
    const SheetGroup& group = askedGroup.group;
    CardsView& view = answer.view;
    view.cells = groupCardCells(group);
    view.title = group_lines::title(group);
    view.explanation = "Print gives the group as cards, four to a page: the group's title and legend, then a card "
                       "for each individual, its wound track to tick.";
    view.command = group.rollAgain;
    // A copy to be changed for each individual. Only the rerolls differ: an individual made after
    // four rerolls is linked to the creature's sheet with rerolls 4.
    SheetSteps individual = askedGroup.steps.creature;
    for (std::size_t i = 0; i < group.individuals.size(); ++i) {
      individual.rerolls = group.individuals[i].origin.rerolls;
      // Names and addresses are matched by position, so each pass must add one of each.
      view.names.push_back(group_lines::heading(group.individuals[i], i));
      view.addresses.push_back(sheetAddress(individual));
    }
    // The address goes through htmlText because its "&" signs stand inside an HTML attribute.
    view.links.push_back("<a href=\"" + htmlText(groupAddress(askedGroup.steps)) + "\">Group</a>");
    answer.address = groupCardsAddress(askedGroup.steps);
    // Added only when the steps name no paper, so that the paper is not put into the address
    // twice.
    if (!askedGroup.steps.creature.paper) answer.address += paperPart(asked);
    answer.stem = groupFileStem(group) + "-cards";
  }

  static void habitatCards(const Asked& asked, const StreamOptions& options, const ByteSink& write,
                           CardsAnswer& answer) {
    const int habitat = habitatOf(asked.query);
    const EncounterTable table = habitatTableOf(asked, habitat);
    CardsView& view = answer.view;
    view.title = "Habitat " + std::to_string(habitat) + " " + table.habitat + ", " + std::to_string(table.rows.size()) +
                 " animals, as cards";
    view.command = "bestiary encounter " + std::to_string(habitat) + " --table --booklet --format html --layout cards";
    for (const EncounterTableRow& row : table.rows) {
      view.names.push_back(row.sheet.name);
      // Two dice give 2 at the least, so the row for a roll of 2 is the first animal drawn, place
      // 1, and the row for 12 is place 11.
      view.addresses.push_back(sheetAddress({.seed = asked.seed, .habitat = habitat, .place = row.roll - 1}));
    }
    writeEncounterBooklet(habitat, std::nullopt, static_cast<std::uint16_t>(asked.seed), options,
                          *outputFormatNamed("html"), write);
    view.links.push_back("<a href=\"" + htmlText(tableAddress(asked.seed, habitat)) + "\">2D6 table</a>");
    answer.address = "/cards?seed=" + std::to_string(asked.seed) + "&habitat=" + std::to_string(habitat);
    answer.stem = "habitat-" + std::to_string(habitat) + "-cards";
  }

  void setCards(const Asked& asked, const StreamOptions& options, const ByteSink& write, CardsAnswer& answer) const {
    // The last case of cards: neither a group nor a habitat was asked for. Without a set there is
    // nothing left to print, so the message lists every form.
    if (!asked.query.text("set")) {
      throw BadRequest("cards are of set=N or habitat=N, or of a group: set=N&entry=N, habitat=N&animal=N or "
                       "profile=CODE");
    }
    const LoadedSet loaded = loadedSetOf(asked);
    const std::vector<int> entries = everyEntry(loaded);
    const SetBooklet booklet = wholeSetBooklet(asked, loaded, entries);
    const OutputFormat& html = *outputFormatNamed("html");
    CardsView& view = answer.view;
    view.title = "Set " + std::to_string(loaded.set.number) + " " + utf8Of(setTitleOf(loaded.set)) + ", as cards";
    view.command = "bestiary export " + std::to_string(loaded.set.number) + " --booklet --format html --layout cards";
    for (const int entry : entries) {
      // Taken from the loaded set without dice, like the plain sheet page that each address leads
      // to.
      view.names.push_back(entrySheet(*loaded.creatures, loaded.set, entry).name);
      view.addresses.push_back(sheetAddress({.seed = asked.seed, .set = loaded.set.number, .entry = entry}));
    }
    writeSetBooklet(booklet, html, options, write);
    view.links.push_back("<a href=\"" + htmlText(indexAddress(asked.seed, loaded.set.number)) + "\">Index</a>");
    answer.address = "/cards?seed=" + std::to_string(asked.seed) + "&set=" + std::to_string(loaded.set.number);
    answer.stem = setBookletFileName(loaded.set, html);
    answer.stem.resize(answer.stem.size() - html.fileExtension.size());
  }

  // The printed cover is the HTML booklet's own.
  static void habitatBookletView(const Asked& asked, int habitat, const OutputFormat& format, BookletView& view) {
    const EncounterTable table = habitatTableOf(asked, habitat);
    view.command = "bestiary encounter " + std::to_string(habitat) + " --table --booklet --format html";
    // The sheets must be in the view before the cover is written below, since the cover's contents
    // take their names from them.
    for (const EncounterTableRow& row : table.rows) {
      view.sheets.push_back(row.sheet);
      view.addresses.push_back(sheetAddress({.seed = asked.seed, .habitat = habitat, .place = row.roll - 1}));
    }
    BookletCover cover = encounterBookletCover(habitat, std::nullopt, table, asked.seed, format, {});
    // Hands out one name a call, in row order, and keeps its own position. It does not check for
    // the end, so the cover must not ask for more names than there are sheets. It refers to the
    // view, which has to outlive the cover.
    cover.nextContentsName = [&view, next = std::size_t{0}]() mutable { return view.sheets[next++].name; };
    view.title = cover.title;
    view.cover = htmlBookletCover(cover, asked.seed);
  }

  // Works as habitatBookletView does, but here the cover gets its contents from the booklet and
  // its entries, so it can be written before the view's sheets are filled in.
  static void setBookletView(const Asked& asked, const LoadedSet& loaded, const OutputFormat& format,
                             BookletView& view) {
    const std::vector<int> entries = everyEntry(loaded);
    const SetBooklet booklet = wholeSetBooklet(asked, loaded, entries);
    const BookletCover cover = setBookletCover(booklet, format.name, {});
    view.title = cover.title;
    view.cover = htmlBookletCover(cover, asked.seed);
    view.command = "bestiary export " + std::to_string(loaded.set.number) + " --booklet --format html";
    for (const int entry : entries) {
      view.sheets.push_back(entrySheet(*loaded.creatures, loaded.set, entry));
      view.addresses.push_back(sheetAddress({.seed = asked.seed, .set = loaded.set.number, .entry = entry}));
    }
  }

  std::span<const UserSet> userSets_;
  LoadedSetCache& loadedSets_;
  DrawnAnimalsCache& drawnAnimals_;
  KeptAnswers& sheetAnswers_;
};

struct Route {
  std::string_view path;
  // An initializer_list does not own its values; those written in kRoutes last as long as the
  // table does.
  std::initializer_list<std::string_view> parameters;
  // A pointer to a member function, so that a row can name its method before any Routes exists;
  // respond supplies the object.
  WebResponse (Routes::*answer)(const Asked&) const;
};

// Paths are compared whole, so "/set/" is not "/set". A new parameter has to be added to its row
// as well as read in the method: the list is what the query is read against and what a redirect
// keeps.
const Route kRoutes[] = {
    {"/", {"seed", "paper"}, &Routes::menu},
    {"/set", {"seed", "set", "paper"}, &Routes::index},
    {"/jump", {"seed", "set", "letter", "paper"}, &Routes::jump},
    {"/sheet", {"seed", "set", "entry", "rerolls", "format", "download", "paper"}, &Routes::setSheet},
    {"/habitats", {"seed", "paper"}, &Routes::habitats},
    {"/table", {"seed", "habitat", "paper"}, &Routes::table},
    {"/animal", {"seed", "habitat", "place", "rerolls", "format", "download", "paper"}, &Routes::animal},
    {"/profile", {"seed", "code", "rerolls", "format", "download", "paper"}, &Routes::profile},
    {"/group", {"seed", "set", "entry", "habitat", "animal", "profile", "size", "format", "download", "paper"},
     &Routes::group},
    {"/booklet", {"seed", "set", "habitat", "format", "download", "paper"}, &Routes::booklet},
    {"/cards", {"seed", "set", "entry", "habitat", "animal", "profile", "size", "format", "download", "paper"},
     &Routes::cards},
};

// A file every page loads. Under the address its pages name (its version
// in ?v=) it is kept for a year without asking again: a new version has a
// new address. Under any other it is checked each time.
WebResponse resourceResponse(const SiteResource& resource, std::string_view query) {
  // Stays false when the version is missing, is another one or cannot be read. The file is sent in
  // each of these cases; only how long it may be kept differs.
  bool current = false;
  try {
    current = Query(query, {"v"}).text("v") == resource.version;
  } catch (const BadRequest&) {
  }
  WebResponse response{200, std::string(resource.contentType), resource.content, {}};
  // The age is in seconds, 365 days of 86400. "immutable" spares even the check on a reload, which
  // holds only because the version is part of the address.
  response.headers.emplace_back("Cache-Control", current ? "max-age=31536000, immutable" : "no-cache");
  return response;
}

// The parameters of a query the route knows, as sent, each after a "&":
// what a redirect keeps.
std::string knownPart(std::string_view query, const Route& route) {
  // For /set, "set=3&x=1&paper=a4" gives "&set=3&paper=a4": the order stays, x is dropped, and a
  // parameter sent twice is kept twice. Values are neither decoded nor checked here.
  std::string kept;
  while (!query.empty()) {
    // After the last pair there is no "&" and find gives npos, which min turns into the end of the
    // text.
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    // Skips the "&" too, but never beyond the end: removing more than is left of a string_view is
    // undefined.
    query.remove_prefix(std::min(end + 1, query.size()));
    // A pair without "=" is all name.
    const std::string_view name = pair.substr(0, std::min(pair.find('='), pair.size()));
    if (std::find(route.parameters.begin(), route.parameters.end(), name) != route.parameters.end()) {
      kept += "&" + std::string(pair);
    }
  }
  return kept;
}

}  // namespace

// Appends without looking for headers already there, Cache-Control excepted, so call it once for
// each response.
void addSafetyHeaders(WebResponse& response) {
  response.headers.emplace_back("Content-Security-Policy", sitePolicy());
  // Holds the browser to the declared type, so Markdown sent as text/plain is not guessed to be
  // HTML.
  response.headers.emplace_back("X-Content-Type-Options", "nosniff");
  response.headers.emplace_back("Referrer-Policy", "no-referrer");
  response.headers.emplace_back("X-Frame-Options", "DENY");
  response.headers.emplace_back("Cross-Origin-Opener-Policy", "same-origin");
  // resourceResponse sets its own caching, which must stand; two Cache-Control headers would
  // contradict each other.
  const bool cacheNamed = std::any_of(response.headers.begin(), response.headers.end(),
                                      [](const auto& header) { return header.first == "Cache-Control"; });
  if (!cacheNamed) response.headers.emplace_back("Cache-Control", "no-cache");
}

WebResponse Site::respond(const WebRequest& request) const {
  WebResponse response;
  const std::string_view target = request.target;
  // "/set?seed=5&set=3" splits at 4 into "/set" and "seed=5&set=3". Without a "?" the mark is the
  // full length, which makes the path the whole target and the query empty.
  const std::size_t mark = std::min(target.find('?'), target.size());
  const std::string_view path = target.substr(0, mark);
  const std::string_view query = target.substr(std::min(mark + 1, target.size()));
  const Route* route = nullptr;
  for (const Route& candidate : kRoutes) {
    if (candidate.path == path) route = &candidate;
  }
  // The seed and paper an error page keeps in its links, when they are valid.
  std::optional<int> pageSeed;
  Paper pagePaper = paper_;
  try {
    const Query kept(query, {"seed", "paper"});
    // Read ahead of the main work so that the handlers below can use them. A refusal here is
    // swallowed, since it only costs the error page its links. The seed comes first, so a bad
    // paper does not lose a seed already read.
    if (const auto seed = kept.number("seed", 0, kHighestSeed)) pageSeed = static_cast<int>(*seed);
    pagePaper = namedPaperOf(kept).value_or(paper_);
  } catch (const BadRequest&) {
  }
  try {
    // The order of the cases matters: the method is refused before the path is looked at, and a
    // resource is found before a missing route counts as 404. HEAD gets the same response as GET
    // here, body included.
    if (request.method != "GET" && request.method != "HEAD") {
      response = htmlResponse(
          errorPage(405, "The site only shows pages: it takes GET and HEAD.", pagePaper, pageSeed), 405);
      // HTTP requires a 405 answer to name the methods that are allowed.
      response.headers.emplace_back("Allow", "GET, HEAD");
    } else if (const SiteResource* resource = siteResourceAt(path)) {
      response = resourceResponse(*resource, query);
    } else if (!route) {
      response = htmlResponse(errorPage(404, "There is no such page here.", pagePaper, pageSeed), 404);
    } else {
      // Read again with the route's full list, this time inside the try that reports errors, so a
      // bad seed or paper becomes a 400 page even when the request would otherwise be redirected.
      const Query parameters(query, route->parameters);
      const std::optional<long> seed = parameters.number("seed", 0, kHighestSeed);
      const std::optional<Paper> namedPaper = namedPaperOf(parameters);
      const Routes routes(userSets_, *loadedSets_, *drawnAnimals_, *sheetAnswers_);
      if (seed) {
        response = (routes.*route->answer)(
            Asked{parameters, static_cast<int>(*seed), namedPaper, namedPaper.value_or(paper_)});
      } else {
        // The same page with a seed, so that its address rolls it again.
        const int fresh = fixedSeed_ ? *fixedSeed_ : seedOfClock(clock_);
        // The seed goes first and knownPart starts each pair with "&": with a fresh seed of 1234,
        // "/set?set=3" leads to "/set?seed=1234&set=3". The set itself is checked only when the
        // browser comes back with the seed.
        response = redirectTo(std::string(path) + "?seed=" + std::to_string(fresh) + knownPart(query, *route));
      }
    }
  } catch (const BadRequest& error) {
    // The visitor reads the exception's own text, so each BadRequest message has to say what a
    // right value looks like.
    response = htmlResponse(errorPage(400, error.what(), pagePaper, pageSeed), 400);
  } catch (const Fault& fault) {
    response = htmlResponse(
        errorPage(500, "internal fault " + std::to_string(fault.number()) + ": " + faultTextWithReason(fault),
                  pagePaper, pageSeed),
        500);
  }
  // Comes after the handlers so that error pages and redirects carry these headers as well.
  addSafetyHeaders(response);
  return response;
}

}  // namespace bestiary::web
