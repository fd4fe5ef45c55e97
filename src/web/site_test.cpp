/*
 * Asks whole sites for pages by calling respond directly, with no network, and checks the status,
 * headers and body that come back. Most tests build a site with plainSite and send it requests
 * through get; a clock fixed at noon makes the answers repeatable. The tests of kept values
 * compare a site that has already answered requests with a fresh one, which has nothing kept to
 * answer from. The tests of policy and escaping search the page text itself, for which
 * inlineBlocks and attributeAfter cut out the pieces.
 */
#include "web/site.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "sets/set_export.h"
#include "sets/set_file.h"
#include "sources/test_fixed_clock.h"
#include "web/content_policy.h"

namespace bestiary::web {
namespace {

// 12:00 noon; its seed is whatever the clock's rule makes of it.
const testing::FixedClock kNoon(12 * 3600);

// The target is the path with its query, still percent-encoded, as a request line carries it.
// Tests of other methods call respond themselves.
WebResponse get(const Site& site, const std::string& target) { return site.respond({"GET", target}); }

// Gives the value of the first header with this exact name, capitals included. A header that is
// absent gives an empty string, so a test that needs one present checks that the result is not
// empty or compares it with a value.
std::string header(const WebResponse& response, const std::string& name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return {};
}

// No set files, A4 paper and the noon clock. The site keeps a reference to the clock, which is why
// kNoon is a constant of the namespace and not a local. Each call gives a site with empty caches,
// which the comparisons below rely on.
Site plainSite(StartSeed fixedSeed = std::nullopt) { return Site({}, fixedSeed, Paper::a4, kNoon); }

// The message is matched against the page's HTML, so a quotation mark in it has to be written as
// &quot;.
struct BadCase {
  const char* target;
  const char* message;  // a part of the page's sentence
};

// One site takes all the cases in turn, which also shows that a refused request leaves it able to
// answer the next. The cases cover values out of range, malformed, missing, given twice, badly
// encoded and too long.
TEST(Site, EveryBadParameterIsAnsweredWith400NamingTheValidValues) {
  const Site site = plainSite();
  // Some messages end with the opening bracket of the tag that follows. It pins the end of the
  // sentence: with no set files loaded, the text must stop after 1-6, and a further range such as
  // "and 10" would fail the match.
  const BadCase cases[] = {
      {"/sheet?seed=1&set=2&entry=18", "entry &quot;18&quot; is not valid; it is a whole number 1-17"},
      {"/sheet?seed=1&set=2&entry=0", "whole number 1-17"},
      {"/sheet?seed=1&set=2&entry=abc", "entry &quot;abc&quot; is not valid"},
      {"/sheet?seed=1&set=2&entry=99999999999999999999999", "whole number 1-17"},
      {"/sheet?seed=1&set=2&entry=-1", "whole number 1-17"},
      {"/sheet?seed=1&set=2&entry=1.5", "whole number 1-17"},
      {"/sheet?seed=1&set=2", "the parameter &quot;entry&quot; is missing; it is a whole number 1-17"},
      {"/sheet?seed=1&set=2&entry=1&entry=2", "&quot;entry&quot; is given twice"},
      {"/sheet?seed=1&set=2&entry=%0A1", "the value of &quot;entry&quot; holds a control character"},
      {"/sheet?seed=1&set=2&entry=1%00", "holds a control character"},
      {"/sheet?seed=1&set=2&entry=%zz", "not followed by two hexadecimal digits"},
      {"/sheet?seed=1&set=2&entry=1&paper=b5", "paper is a4 or letter"},
      {"/sheet?seed=1&set=2&entry=1&format=text&download=yes", "download is 1 or left out"},
      {"/sheet?seed=65536&set=2&entry=1", "seed &quot;65536&quot; is not valid; it is a whole number 0-65535"},
      {"/sheet?seed=1&set=7&entry=1",
       "set &quot;7&quot; is not valid; sets are 1-6 (set 7, the animal encounters: see the habitats)"},
      {"/sheet?seed=1&set=8&entry=1", "set &quot;8&quot; is not valid; sets are 1-6<"},
      {"/sheet?seed=1&set=10&entry=1", "set &quot;10&quot; is not valid; sets are 1-6<"},
      {"/set?seed=1&set=-1", "set &quot;-1&quot; is not valid; sets are 1-6<"},
      {"/set?seed=1&set=x", "set &quot;x&quot; is not valid; sets are 1-6<"},
      {"/set?seed=1", "the parameter &quot;set&quot; is missing; sets are 1-6<"},
      {"/sheet?seed=1&set=2&entry=1&rerolls=1001", "rerolls &quot;1001&quot; is not valid; it is a whole number 0-1000"},
      {"/sheet?seed=1&set=3&entry=5&rerolls=1", "cannot be rerolled once: its strength leaves no range"},
      {"/sheet?seed=1&set=2&entry=1&format=xml", "format is one of text, doc, json, markdown, html"},
      {"/animal?seed=1&habitat=16&place=1", "habitat &quot;16&quot; is not valid; it is a whole number 1-15"},
      {"/animal?seed=1&habitat=5&place=1001", "whole number 1-1000"},
      {"/table?seed=1", "&quot;habitat&quot; is missing"},
      {"/profile?seed=1&code=77777", "code is six characters 0-9 or A-F"},
      {"/profile?seed=1&code=%3Cscript%3Ealert(1)%3C%2Fscript%3E", "code is six characters"},
      {"/jump?seed=1&set=2&letter=ab", "letter is one capital letter A-Z"},
      {"/sheet?seed=1&set=2&entry=1111111111111111111111111111111111111111111111111111111111111111111", "too long"},
  };
  for (const BadCase& bad : cases) {
    const WebResponse response = get(site, bad.target);
    EXPECT_EQ(response.status, 400) << bad.target;
    // A part of the sentence is enough for a match, and the whole body is printed on failure so
    // that the actual wording can be read.
    EXPECT_NE(response.body.find(bad.message), std::string::npos) << bad.target << "\n" << response.body;
    // Whatever the request held, the page runs only its own script.
    EXPECT_EQ(response.body.find("<script>alert"), std::string::npos) << bad.target;
    EXPECT_FALSE(header(response, "Content-Security-Policy").empty()) << bad.target;
  }
  // The site keeps answering after all of them.
  EXPECT_EQ(get(site, "/sheet?seed=1&set=2&entry=1").status, 200);
}

// An unknown path gives 404 whether or not it has a seed, so it is not first redirected to gain
// one. The path must match exactly: /sheet/ with its closing slash is not /sheet.
TEST(Site, UnknownPagesAndOtherMethodsAreRefused) {
  const Site site = plainSite();
  EXPECT_EQ(get(site, "/nothing?seed=1").status, 404);
  EXPECT_EQ(get(site, "/../etc/passwd").status, 404);
  EXPECT_EQ(get(site, "/sheet/").status, 404);
  // The path and query are good here, so only the method can be the cause of the 405. The Allow
  // header must then name the methods that do work, and HEAD is tried below to bear that out.
  const WebResponse posted = site.respond({"POST", "/?seed=1"});
  EXPECT_EQ(posted.status, 405);
  EXPECT_EQ(header(posted, "Allow"), "GET, HEAD");
  EXPECT_EQ(site.respond({"HEAD", "/?seed=1"}).status, 200);
}

// The seed is put first in the new query and the known parameters follow in the order they came:
// set=2&entry=1 becomes seed=4242&set=2&entry=1.
TEST(Site, APageWithoutSeedIsSentOnWithOne) {
  const WebResponse fixed = get(plainSite(4242), "/sheet?set=2&entry=1");
  EXPECT_EQ(fixed.status, 303);
  EXPECT_EQ(header(fixed, "Location"), "/sheet?seed=4242&set=2&entry=1");
  EXPECT_EQ(header(get(plainSite(4242), "/"), "Location"), "/?seed=4242");
  // Without a fixed seed the clock gives one, as a start-up would.
  const std::string fromClock = header(get(plainSite(), "/"), "Location");
  // substr throws when its start lies past the end of the string. Clamping the start to the length
  // gives an empty seed for a short or absent Location, so the checks below fail with a readable
  // message instead of an exception.
  const std::string seed = fromClock.substr(std::min(fromClock.size(), std::string("/?seed=").size()));
  EXPECT_EQ(fromClock.rfind("/?seed=", 0), 0u) << fromClock;
  // Seeds run from 0 to 65535, so one to five decimal digits are expected and nothing after them.
  EXPECT_TRUE(!seed.empty() && seed.size() <= 5 && seed.find_first_not_of("0123456789") == std::string::npos)
      << fromClock;
  // Two separate sites reading the same fixed clock must choose the same seed; a random one would
  // nearly always differ.
  EXPECT_EQ(fromClock, header(get(plainSite(), "/"), "Location"));
  // A malformed query is refused before it could be sent on.
  EXPECT_EQ(get(plainSite(4242), "/sheet?set=2&entry=1&entry=2").status, 400);
  // What the site does not know is not sent on: no header can be smuggled.
  EXPECT_EQ(header(get(plainSite(4242), "/sheet?set=2&to=%0D%0ALocation:x&entry=1&paper=letter"), "Location"),
            "/sheet?seed=4242&set=2&entry=1&paper=letter");
}

// The strays include a name given twice and broken percent codes, both of which are refused with
// 400 when they occur in a known parameter. Here they must be passed over, and the body must equal
// the plain one byte for byte, so no link on the page can carry them along.
TEST(Site, ParametersTheSiteDoesNotKnowChangeNothingAndAreNotEchoed) {
  const Site site = plainSite();
  // The loop variables are std::string because the list holds C strings, and two of those cannot
  // be joined with a plus sign.
  for (const std::string target : {"/?seed=5", "/set?seed=5&set=3", "/sheet?seed=5&set=2&entry=4&rerolls=1",
                                   "/animal?seed=5&habitat=2&place=3", "/table?seed=5&habitat=2"}) {
    const WebResponse plain = get(site, target);
    ASSERT_EQ(plain.status, 200) << target;
    for (const std::string decoration : {"&fbclid=IwAR0xyz", "&utm_source=chat&utm_source=mail", "&x=%zz&%zz=1",
                                         "&colour=%3Cscript%3E"}) {
      const WebResponse decorated = get(site, target + decoration);
      EXPECT_EQ(decorated.status, 200) << target + decoration;
      EXPECT_EQ(decorated.body, plain.body) << target + decoration;
    }
  }
}

// The site's own paper is A4, so a letter size can only come from the request. The links to the
// next entry and to the HTML download must carry the choice on, or the reader would fall back to
// A4 after one click.
TEST(Site, PaperIsKnownOnEveryPageAndKeptInASheetsLinks) {
  const Site site = plainSite();
  const WebResponse letter = get(site, "/sheet?seed=42&set=2&entry=5&paper=letter");
  ASSERT_EQ(letter.status, 200);
  EXPECT_NE(letter.body.find("size: letter"), std::string::npos);
  EXPECT_NE(letter.body.find("entry=6&amp;paper=letter"), std::string::npos);
  EXPECT_NE(letter.body.find("format=html&amp;download=1&amp;paper=letter"), std::string::npos);
  EXPECT_NE(get(site, "/sheet?seed=42&set=2&entry=5&format=html&paper=letter").body.find("size: letter"),
            std::string::npos);
  EXPECT_NE(get(site, "/sheet?seed=42&set=2&entry=5&format=html&paper=a4").body.find("size: A4"), std::string::npos);
  // These pages are checked for their status alone: a known paper must not be refused on any of
  // them.
  for (const char* target : {"/?seed=1&paper=letter", "/set?seed=1&set=2&paper=letter", "/habitats?seed=1&paper=a4",
                             "/table?seed=1&habitat=2&paper=letter", "/animal?seed=1&habitat=2&place=1&paper=a4",
                             "/profile?seed=1&code=777777&paper=letter"}) {
    EXPECT_EQ(get(site, target).status, 200) << target;
  }
}

// The seed is kept even though another part of the request is wrong, so the way back leads to the
// same menu. The bad entry gives a 400 page and the unknown path a 404 page, and both must do
// this. 99999 is above the limit of 65535, so that link goes to the bare menu.
TEST(Site, AnErrorPageKeepsTheSeedInItsLinks) {
  const Site site = plainSite();
  EXPECT_NE(get(site, "/sheet?seed=9&set=2&entry=99").body.find("href=\"/?seed=9\""), std::string::npos);
  EXPECT_NE(get(site, "/nothing?seed=9").body.find("href=\"/?seed=9\""), std::string::npos);
  // An invalid seed is not kept.
  EXPECT_NE(get(site, "/sheet?seed=99999&set=2&entry=1").body.find("href=\"/\""), std::string::npos);
}

// The type may differ between showing and saving: Markdown is shown as plain text, which browsers
// display, but saved under its own type. The bytes must be the same both ways.
TEST(Site, TextMarkdownAndJsonOpenInTheBrowserAndDownloadOnRequest) {
  const Site site = plainSite();
  struct Case {
    const char* format;
    const char* shownType;
    const char* savedType;
  };
  const Case cases[] = {
      {"text", "text/plain; charset=utf-8", "text/plain; charset=utf-8"},
      {"markdown", "text/plain; charset=utf-8", "text/markdown; charset=utf-8"},
      {"json", "application/json; charset=utf-8", "application/json"},
  };
  const std::string sheet = "/sheet?seed=42&set=2&entry=5&format=";
  for (const Case& c : cases) {
    const WebResponse shown = get(site, sheet + c.format);
    const WebResponse saved = get(site, sheet + c.format + "&download=1");
    EXPECT_EQ(shown.contentType, c.shownType) << c.format;
    // rfind with a start of 0 can match only at the beginning, so it serves as a prefix test. The
    // file name's ending is left out, as it differs from format to format.
    EXPECT_EQ(header(shown, "Content-Disposition").rfind("inline; filename=\"Deinonychus.", 0), 0u) << c.format;
    EXPECT_EQ(saved.contentType, c.savedType) << c.format;
    EXPECT_EQ(header(saved, "Content-Disposition").rfind("attachment; ", 0), 0u) << c.format;
    EXPECT_EQ(shown.body, saved.body) << c.format;
  }
  // These two formats are sent as attachments even without download=1.
  for (const char* format : {"doc", "html"}) {
    EXPECT_EQ(header(get(site, sheet + format), "Content-Disposition").rfind("attachment; ", 0), 0u) << format;
  }
}

// Three kinds of site answer each target: one with room for the sets it loads, one that must keep
// dropping them, and a fresh one that sets the standard. Neither keeping a set nor loading it
// again may change an answer.
TEST(Site, PagesFromKeptSetsAreThoseOfAFreshSite) {
  const Site roomy = plainSite();
  // Room for about one set: each request drops the set before it.
  const Site cramped({}, std::nullopt, Paper::a4, kNoon, 200000);
  // The second round asks the roomy site for sets it loaded in the first. Within a round the
  // targets change seed or set and come back to seed 3 with set 1, so the cramped site has to load
  // that set again.
  for (int round = 0; round < 2; ++round) {
    for (const char* target : {"/sheet?seed=3&set=1&entry=2", "/sheet?seed=4&set=1&entry=2", "/sheet?seed=3&set=3&entry=40",
                               "/sheet?seed=3&set=1&entry=2&rerolls=1", "/set?seed=3&set=5", "/jump?seed=3&set=2&letter=T"}) {
      // A new site has kept nothing: it loads the set for this request alone.
      const WebResponse expected = get(plainSite(), target);
      EXPECT_EQ(get(roomy, target).body, expected.body) << target;
      const WebResponse actual = get(cramped, target);
      EXPECT_EQ(actual.body, expected.body) << target;
      // The last target is a jump, which answers with a redirect, so the address it leads to is
      // compared as well as the body.
      EXPECT_EQ(header(actual, "Location"), header(expected, "Location")) << target;
    }
  }
}

// The contents of every <style> and <script> element of a page.
std::vector<std::string> inlineBlocks(const std::string& page) {
  // Blocks are gathered by element, all the styles before all the scripts, and not in page order.
  std::vector<std::string> blocks;
  for (const std::string element : {"style", "script"}) {
    // The closing bracket is part of the search text, so an element with attributes is passed
    // over. That leaves out the script loaded by src, whose content is not in the page.
    const std::string open = "<" + element + ">";
    const std::string close = "</" + element + ">";
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
      const std::size_t begin = at + open.size();
      // The text is cut exactly between the tags, line breaks included, because the browser hashes
      // those same bytes. Trimming it would give another digest.
      blocks.push_back(page.substr(begin, page.find(close, begin) - begin));
    }
  }
  return blocks;
}

// The value of the first attribute `name` after `marker` in a page.
std::string attributeAfter(const std::string& page, const std::string& marker, const std::string& name) {
  // An absent marker or attribute gives an empty string. The search runs on from the marker and
  // does not stop at the end of its element, so the marker should be an element known to have the
  // attribute.
  const std::size_t at = page.find(marker);
  if (at == std::string::npos) return {};
  const std::size_t begin = page.find(name + "=\"", at);
  if (begin == std::string::npos) return {};
  // The 2 stands for the equals sign and the opening quote: for href the value begins 4 + 2 = 6
  // characters after the name does.
  const std::size_t valueBegin = begin + name.size() + 2;
  return page.substr(valueBegin, page.find('"', valueBegin) - valueBegin);
}

// Ties the pages to the policy from both sides: the policy must allow no more than the site's own
// files and hashed styles, and each inline block found must be one that it names.
TEST(Site, EveryPageLoadsOnlyTheSitesOwnFilesAndTheBlocksThePolicyNames) {
  const Site site = plainSite();
  const std::string policy = header(get(site, "/?seed=1"), "Content-Security-Policy");
  EXPECT_NE(policy.find("style-src 'self' 'sha256-"), std::string::npos) << policy;
  // The semicolon right after 'self' shows that the script rule ends there, with no hash for an
  // inline script. Styles do need hashes, for the page size and the cards' grid.
  EXPECT_NE(policy.find("script-src 'self';"), std::string::npos) << policy;
  EXPECT_EQ(policy.find("unsafe"), std::string::npos) << policy;
  // The list takes in both papers and an unknown path, since an error page has to meet the same
  // policy. All of them are compared with the one policy read from the menu above.
  for (const char* target : {"/?seed=1", "/?seed=1&paper=letter", "/set?seed=1&set=2", "/sheet?seed=1&set=2&entry=1",
                             "/sheet?seed=1&set=2&entry=1&paper=letter", "/habitats?seed=1",
                             "/table?seed=1&habitat=5", "/animal?seed=1&habitat=5&place=2",
                             "/profile?seed=1&code=777777", "/group?seed=1&set=2&entry=1&size=2",
                             "/booklet?seed=1&set=2", "/booklet?seed=1&habitat=5", "/nothing"}) {
    const WebResponse response = get(site, target);
    EXPECT_EQ(header(response, "Content-Security-Policy"), policy) << target;
    EXPECT_EQ(header(response, "X-Content-Type-Options"), "nosniff") << target;
    EXPECT_EQ(header(response, "Cache-Control"), "no-cache") << target;
    const std::vector<std::string> blocks = inlineBlocks(response.body);
    for (const std::string& block : blocks) {
      // The block is hashed again here from the page's text, as a browser would do it, so a stray
      // byte between the hashed constant and the written page shows up as a failure.
      EXPECT_NE(policy.find("'" + sha256Source(block) + "'"), std::string::npos)
          << target << ": a block the policy does not name:\n" << block;
    }
    // This has to stop the test on failure, because the first block is read just below.
    ASSERT_EQ(blocks.size(), 1u) << target;  // the paper's page size
    // The expected size is read off the target: the word letter occurs in it only as a paper, and
    // the other targets take the site's A4.
    const bool letter = std::string_view(target).find("letter") != std::string_view::npos;
    EXPECT_NE(blocks[0].find(letter ? "size: letter" : "size: A4"), std::string::npos) << target;
    EXPECT_EQ(attributeAfter(response.body, "<link rel=\"stylesheet\"", "href").rfind("/style.css?v=", 0), 0u) << target;
    EXPECT_EQ(attributeAfter(response.body, "<script src=", "src").rfind("/script.js?v=", 0), 0u) << target;
  }
  // A cards page carries its paper's grid of four cards as well.
  for (const char* target : {"/cards?seed=1&set=2", "/cards?seed=1&profile=777777&size=2&paper=letter"}) {
    const WebResponse response = get(site, target);
    EXPECT_EQ(header(response, "Content-Security-Policy"), policy) << target;
    const std::vector<std::string> blocks = inlineBlocks(response.body);
    for (const std::string& block : blocks) {
      EXPECT_NE(policy.find("'" + sha256Source(block) + "'"), std::string::npos)
          << target << ": a block the policy does not name:\n" << block;
    }
    // The two blocks are the page size and the grid. The second target covers letter paper, whose
    // grid has a hash of its own in the policy.
    EXPECT_EQ(blocks.size(), 2u) << target;
  }
}

// Addresses are taken from a real page and then requested, as a browser would do, so the page and
// the file served are checked against each other.
TEST(Site, TheStyleSheetAndScriptAreKeptForAYearUnderTheAddressesThePagesName) {
  const Site site = plainSite();
  const std::string page = get(site, "/sheet?seed=1&set=2&entry=1").body;
  struct File {
    std::string address;
    std::string integrity;
    const char* type;
    const char* part;  // a part of the content
  };
  // Each file appears twice, with a different piece of text to look for, because it is joined from
  // several parts: a part left out would go unnoticed if only one piece were sought.
  const File files[] = {
      {attributeAfter(page, "<link rel=\"stylesheet\"", "href"), attributeAfter(page, "<link rel=\"stylesheet\"", "integrity"),
       "text/css; charset=utf-8", "section.sheet { break-inside: avoid;"},
      {attributeAfter(page, "<script src=", "src"), attributeAfter(page, "<script src=", "integrity"),
       "text/javascript; charset=utf-8", "document.addEventListener(\"keydown\""},
      {attributeAfter(page, "<script src=", "src"), attributeAfter(page, "<script src=", "integrity"),
       "text/javascript; charset=utf-8", "bestiary marks "},
      {attributeAfter(page, "<link rel=\"stylesheet\"", "href"), attributeAfter(page, "<link rel=\"stylesheet\"", "integrity"),
       "text/css; charset=utf-8", "input.tick {"},
  };
  for (const File& file : files) {
    // The page writes the address as HTML: its "&" would be "&amp;".
    ASSERT_EQ(file.address.find('&'), std::string::npos) << file.address;
    const WebResponse kept = get(site, file.address);
    ASSERT_EQ(kept.status, 200) << file.address;
    EXPECT_EQ(kept.contentType, file.type);
    EXPECT_NE(kept.body.find(file.part), std::string::npos) << file.address;
    // The integrity value in the page must be the digest of the bytes actually sent, or browsers
    // would refuse the file.
    EXPECT_EQ(file.integrity, sha256Source(kept.body)) << file.address;
    // The number is a year in seconds: 365 * 24 * 3600 = 31536000. Such long keeping works only
    // because changed content gets a new address.
    EXPECT_EQ(header(kept, "Cache-Control"), "max-age=31536000, immutable") << file.address;
    EXPECT_EQ(header(kept, "X-Content-Type-Options"), "nosniff") << file.address;
    // Another version, none or a bad query: the same file, checked each time.
    const std::string path = file.address.substr(0, file.address.find('?'));
    // Only the exact current address may be kept for long. If an outdated version were answered
    // with the year's header, a browser could hold the new content under the old address; even v
    // given a second time counts as inexact.
    for (const std::string& other : {path, path + "?v=0000000000000000", path + "?v=%zz", file.address + "&v=1"}) {
      const WebResponse checked = get(site, other);
      EXPECT_EQ(checked.status, 200) << other;
      EXPECT_EQ(checked.body, kept.body) << other;
      EXPECT_EQ(header(checked, "Cache-Control"), "no-cache") << other;
    }
    // The method is checked for files as it is for pages, so a good address does not help a POST.
    EXPECT_EQ(site.respond({"POST", file.address}).status, 405);
  }
}

// The expected links show which state each step carries. The space key asks for one more reroll,
// from 2 to 3, while the arrows to entries 4 and 6 drop the rerolls. The download keeps rerolls=2,
// since it must hold the very sheet on the page.
TEST(Site, ASheetPageLinksItsStepsAndTheSameSheetInEveryFormat) {
  const Site site = plainSite();
  const WebResponse page = get(site, "/sheet?seed=42&set=2&entry=5&rerolls=2");
  ASSERT_EQ(page.status, 200);
  for (const char* part : {"<h1>Deinonychus", "href=\"/sheet?seed=42&amp;set=2&amp;entry=5&amp;rerolls=3\" data-key=\" \"",
                           "href=\"/sheet?seed=42&amp;set=2&amp;entry=4\" data-key=\"ArrowLeft\"",
                           "href=\"/sheet?seed=42&amp;set=2&amp;entry=6\" data-key=\"ArrowRight\"",
                           "href=\"/set?seed=42&amp;set=2\" data-key=\"Escape\"", "href=\"/?seed=42\" data-key=\"R\"",
                           "data-jump=\"/jump?seed=42&amp;set=2&amp;letter=\"",
                           "href=\"/sheet?seed=42&amp;set=2&amp;entry=5&amp;rerolls=2&amp;format=doc&amp;download=1\" data-key=\"P\"",
                           "bestiary sheet 2 5 --rerolls 2 --seed 42"}) {
    EXPECT_NE(page.body.find(part), std::string::npos) << part;
  }
  // Without download=1 in the address the document is still an attachment. Its name is given
  // twice, once plainly and once in the UTF-8 form.
  const WebResponse doc = get(site, "/sheet?seed=42&set=2&entry=5&rerolls=2&format=doc");
  EXPECT_EQ(doc.contentType, "application/octet-stream");
  EXPECT_EQ(header(doc, "Content-Disposition"), "attachment; filename=\"Deinonychus.DOC\"; filename*=UTF-8''Deinonychus.DOC");
  // The first and the last entry have no neighbour on one side.
  EXPECT_EQ(get(site, "/sheet?seed=42&set=2&entry=1").body.find("data-key=\"ArrowLeft\""), std::string::npos);
  // Set 2 has entries 1 to 17, so 17 is its last and must offer no step to the right.
  EXPECT_EQ(get(site, "/sheet?seed=42&set=2&entry=17").body.find("data-key=\"ArrowRight\""), std::string::npos);
}

// A kept answer found under too narrow a key would be returned for the wrong request. The targets
// therefore differ from one another in one or two values at a time, so that a value missing from
// the key makes two of them collide.
TEST(Site, ASheetAnswerIsTheSameWhetherItWasKeptOrMadeForIt) {
  // Answers whose sheets differ by set, seed, entry, rerolls or paper, and
  // downloads that differ by format or disposition, asked for in turn of one
  // site and each of a fresh one.
  const char* targets[] = {"/sheet?seed=1&set=2&entry=1",       "/sheet?seed=2&set=2&entry=1",
                           "/sheet?seed=1&set=3&entry=1",       "/sheet?seed=1&set=2&entry=2",
                           "/sheet?seed=1&set=2&entry=1&paper=letter", "/sheet?seed=1&set=2&entry=1&rerolls=1",
                           "/sheet?seed=65535&set=1&entry=19",  "/sheet?seed=1&set=2&entry=1",
                           "/sheet?seed=1&set=2&entry=1&rerolls=2", "/sheet?seed=2&set=2&entry=1&rerolls=1",
                           "/sheet?seed=1&set=2&entry=1&format=text", "/sheet?seed=1&set=2&entry=1&format=markdown",
                           "/sheet?seed=1&set=2&entry=1&format=text&download=1",
                           "/sheet?seed=1&set=2&entry=1&format=doc&paper=letter", "/sheet?seed=1&set=2&entry=1&format=doc"};
  const Site kept = plainSite();
  // The eighth target repeats the first, so that an address is asked for again after others have
  // come between. Each answer is set against one from a new site, which cannot have kept anything.
  for (const char* target : targets) {
    const WebResponse answer = get(kept, target);
    const WebResponse made = get(plainSite(), target);
    ASSERT_EQ(answer.status, 200) << target;
    EXPECT_EQ(answer.body, made.body) << target;
    EXPECT_EQ(answer.contentType, made.contentType) << target;
    EXPECT_EQ(answer.headers, made.headers) << target;
  }
  // The rerolled pages' sheets are others than the first one's, and than each other's.
  EXPECT_NE(get(kept, targets[5]).body, get(kept, targets[0]).body);
  // The places count from 0: the target at 0 has no rerolls, 5 has one and 8 has two. These checks
  // depend on the order of the list, so a target put in the middle would change what they compare.
  EXPECT_NE(get(kept, targets[8]).body, get(kept, targets[5]).body);
  // Values refused are refused again, whatever was kept before.
  for (const char* refused : {"/sheet?seed=1&set=2&entry=1&format=doc&download=2", "/sheet?seed=1&set=2&entry=1&format=pdf",
                              "/sheet?seed=1&set=3&entry=5&rerolls=1"}) {
    // Each bad address is asked for twice, so that a refusal is also tested after a refusal. The
    // first differs only in its download value from an address answered above, and must not be
    // given that kept answer.
    EXPECT_EQ(get(kept, refused).status, 400) << refused;
    EXPECT_EQ(get(kept, refused).status, 400) << refused;
  }
}

// With no name under the letter the answer is still a redirect, to the menu and with the seed
// kept, and not an error.
TEST(Site, ALetterJumpsToTheFirstNameBeginningWithItOrBackToTheMenu) {
  const Site site = plainSite();
  EXPECT_EQ(header(get(site, "/jump?seed=7&set=2&letter=T"), "Location"), "/sheet?seed=7&set=2&entry=13");
  EXPECT_EQ(header(get(site, "/jump?seed=7&set=2&letter=X"), "Location"), "/?seed=7");
}

// A set file whose title and names are markup.
UserSet hostileSet() {
  // Starts from a built-in set, so everything but the title and one name is known to be valid and
  // the reader has no other reason to refuse the file.
  std::string csv = builtinSetFile(2);
  // The comma in the search makes the name end there, but only the ten letters of Allosaurus are
  // replaced. The comma stays, so the row keeps its number of fields.
  csv.replace(csv.find("Allosaurus,"), 10, "<script>alert(1)</script>");
  const SetFileReading reading = readSetFile("<img src=x onerror=alert(2)>.csv", csv);
  EXPECT_TRUE(reading.set) << (reading.problems.empty() ? "" : reading.problems.front().message);
  return *reading.set;
}

// Set files supply texts the site did not write, and these reach the menu, the list, the sheet and
// the cards. The first such set has the number 10.
TEST(Site, TextsFromASetFileAreEscapedOnEveryPage) {
  // The site holds only a span over the sets, so the vector must be declared before it and live as
  // long.
  const std::vector<UserSet> sets = {hostileSet()};
  const Site site(sets, std::nullopt, Paper::a4, kNoon);
  for (const char* target : {"/?seed=3", "/set?seed=3&set=10", "/sheet?seed=3&set=10&entry=1", "/cards?seed=3&set=10",
                             "/cards?seed=3&set=10&entry=1&size=2"}) {
    const WebResponse response = get(site, target);
    ASSERT_EQ(response.status, 200) << target;
    EXPECT_EQ(response.body.find("<script>alert"), std::string::npos) << target;
    EXPECT_EQ(response.body.find("<img"), std::string::npos) << target;
  }
  // Finding no markup would also be true of a page that left the name out. These two lines show
  // that the texts did arrive, in escaped form.
  EXPECT_NE(get(site, "/set?seed=3&set=10").body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(get(site, "/?seed=3").body.find("&lt;img src=x onerror=alert(2)&gt;"), std::string::npos);
}

// The message must follow the sets that are loaded: a single one is named as 10 alone, and two as
// the range 10-11.
TEST(Site, TheValidSetsNamedForABadSetAreTheOnesThere) {
  const std::vector<UserSet> one = {hostileSet()};
  const Site site(one, std::nullopt, Paper::a4, kNoon);
  // The three numbers miss in different ways: 7 is the encounters, 9 lies in the gap before the
  // set files, and 11 is one past the only set file.
  for (const char* target : {"/sheet?seed=1&set=7&entry=1", "/set?seed=1&set=11", "/set?seed=1&set=9"}) {
    const WebResponse response = get(site, target);
    EXPECT_EQ(response.status, 400) << target;
    EXPECT_NE(response.body.find("; sets are 1-6 and 10"), std::string::npos) << target << response.body;
    EXPECT_EQ(response.body.find("10-10"), std::string::npos) << target;
  }
  const std::vector<UserSet> two = {hostileSet(), hostileSet()};
  // With two sets loaded 11 has become valid, so 12 is now the first number past the end. The
  // bracket after the range shows that nothing follows it.
  EXPECT_NE(get(Site(two, std::nullopt, Paper::a4, kNoon), "/set?seed=1&set=12").body.find("; sets are 1-6 and 10-11<"),
            std::string::npos);
}

}  // namespace
}  // namespace bestiary::web
