/*
 * Holds the site's style sheet and script as text in the program and hands them out with their
 * path, type, version and integrity value. Each file is a fixed list of parts, hashed at compile
 * time and joined on first use, so both steps must take the parts in the same order. One digest
 * gives a file both the version in its address and the integrity value that pages quote. Pages
 * take these from siteStyleSheet and siteScript, while siteResourceAt finds the resource for a
 * requested path.
 */
#include "web/site_resources.h"

#include <array>

#include "formats/html_style.h"
#include "web/sha256.h"
#include "web/wound_marks.h"

namespace bestiary::web {

namespace {

// The site's look on screen: the menu's tiles, readable sheets, targets a
// finger can hit, keyboard hints only where a keyboard is in use. Navigation
// and the screen's sheet are never printed, so the printed page is the play
// sheet alone.
constexpr std::string_view kSiteStyle = R"(
@media screen {
  body { max-width: 72rem; font-size: 1.125rem; line-height: 1.45; padding: 0 1rem; }
  main > h1, article.view h1, .cards-view h1 { font-size: 1.9rem; margin: 0.4rem 0; }
  section.sheet, .printed-cards { display: none; }
  article.view h2 { font-size: 1.3rem; }
  article.view table { font-size: 1.05rem; margin: 0 0 1rem 0; }
  article.view th, article.view td { padding: 0.2rem 0.6rem; border: 1px solid #000; }
  caption { text-align: left; font-weight: bold; font-size: 1.15rem; padding: 0.2rem 0; }
  .panes { display: grid; grid-template-columns: minmax(0, 1fr); gap: 0 1.5rem; }
  .pane { min-width: 0; }
  .pane.wide { grid-column: 1 / -1; }
  th[scope=row] { text-align: left; }
  table.attributes, table.build { width: 100%; max-width: 24rem; }
  .box { font-size: 1.3rem; line-height: 1; }
  .lead { font-size: 1.15rem; }
  .scroll { position: relative; }
  .scroll[data-wide]::before { content: "Scroll sideways for more \2192"; position: sticky; left: 0; display: block;
    font-size: 0.9rem; color: #333; }
  .scroll[data-wide] { border-right: 0.35rem solid #555; }
  .encounters th, .encounters td { white-space: nowrap; }
  .encounters table { font-size: 1rem; }
}
@media screen and (min-width: 44rem) {
  .panes { grid-template-columns: minmax(0, 1fr) minmax(0, 1fr); }
}
nav { display: flex; flex-wrap: wrap; gap: 0.5rem; margin: 0.7rem 0; align-items: center; }
nav a, nav button, button { border: 1px solid #000; border-radius: 0.3rem; padding: 0.35rem 0.7rem; color: #000;
  background: #fff; text-decoration: none; font: inherit; cursor: pointer; min-height: 1.5rem; }
nav a:hover, nav button:hover, button:hover { background: #000; color: #fff; }
a:focus-visible, button:focus-visible, input:focus-visible, [tabindex]:focus-visible {
  outline: 0.2rem solid #0b57d0; outline-offset: 0.15rem; }
kbd { border: 1px solid #555; border-radius: 0.2rem; padding: 0 0.25rem; font-size: 85%; }
p.keys, nav kbd { display: none; }
@media (pointer: fine) { p.keys { display: block; } nav kbd { display: inline; } }
html.keyboard p.keys { display: block; }
html.keyboard nav kbd { display: inline; }
p.keys { font-size: 90%; color: #333; }
.menu { display: grid; grid-template-columns: minmax(0, 1fr); gap: 1rem 2rem; align-items: start; }
@media (min-width: 48rem) { .menu { grid-template-columns: minmax(0, 2fr) minmax(0, 1fr); } }
.tiles ul { list-style: none; margin: 0; padding: 0; display: grid; gap: 0.6rem;
  grid-template-columns: repeat(auto-fill, minmax(min(100%, 12rem), 1fr)); grid-auto-rows: 1fr; }
a.tile { display: flex; gap: 0.6rem; align-items: center; height: 100%; box-sizing: border-box; padding: 0.8rem;
  border: 1px solid #000; border-radius: 0.4rem; color: #000; text-decoration: none; background: #fff; }
a.tile:hover { background: #000; color: #fff; }
a.tile:hover .badge { border-color: #fff; }
.badge { flex: none; display: inline-block; min-width: 1.6rem; text-align: center; border: 2px solid #000;
  border-radius: 0.3rem; font-weight: bold; padding: 0.1rem 0.3rem; }
.forms form { margin: 0 0 1.2rem 0; display: flex; flex-wrap: wrap; gap: 0.4rem; align-items: center; }
.forms label { flex: 1 0 100%; font-weight: bold; }
.forms small { flex: 1 0 100%; color: #333; }
input { font: inherit; width: 8ch; min-height: 1.8rem; border: 1px solid #000; border-radius: 0.2rem; padding: 0.1rem 0.3rem; }
input[type=search] { width: min(20rem, 100%); box-sizing: border-box; }
.find { margin: 0.8rem 0; }
.find label { display: block; font-weight: bold; }
ol.entries { columns: 16rem auto; padding-left: 2.5rem; }
li { margin: 0.15rem 0; break-inside: avoid; }
ol.entries a { display: inline-block; min-height: 1.5rem; padding: 0.1rem 0; }
ol.habitats a + a { margin-left: 0.5rem; }
form { margin: 1rem 0; }
@media print { nav, p.keys, form, .find, article.view, .cards-view { display: none; } }
)";

// Follows the link marked with a key, or jumps to the first creature whose
// name begins with a letter, as the terminal's keys do; typing in a form and
// the browser's own shortcuts are left alone.
constexpr std::string_view kKeyScript = R"(
document.addEventListener("keydown", function (event) {
  if (event.ctrlKey || event.metaKey || event.altKey || event.isComposing) return;
  if (event.target.closest("input, textarea, select")) return;
  var key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
  var link = document.querySelector("[data-key=\"" + CSS.escape(key) + "\"]");
  var marked = document.querySelector("[data-jump]");
  var jump = marked && marked.dataset.jump;
  if (link) {
    event.preventDefault();
    link.click();
  } else if (jump && /^[A-Z]$/.test(key) && "PQR".indexOf(key) < 0) {
    event.preventDefault();
    location.href = jump + key;
  }
});
document.querySelectorAll("[data-print]").forEach(function (button) {
  button.addEventListener("click", function () { window.print(); });
});
document.addEventListener("keydown", function () { document.documentElement.classList.add("keyboard"); }, { once: true });
function markWide() {
  document.querySelectorAll(".scroll").forEach(function (box) {
    var wide = box.scrollWidth > box.clientWidth + 1;
    box.toggleAttribute("data-wide", wide);
    if (wide && !box.hasAttribute("tabindex")) box.setAttribute("tabindex", "0");
  });
}
markWide();
window.addEventListener("resize", markWide);
var find = document.getElementById("find");
if (find) {
  var entries = Array.prototype.slice.call(document.querySelectorAll("#entries > li"));
  var found = document.getElementById("found");
  find.parentElement.hidden = false;
  find.addEventListener("input", function () {
    var wanted = find.value.trim().toLowerCase();
    var shown = 0;
    entries.forEach(function (entry) {
      entry.hidden = wanted !== "" && entry.textContent.toLowerCase().indexOf(wanted) < 0;
      if (!entry.hidden) ++shown;
    });
    found.textContent = wanted === "" ? "" : shown + (shown === 1 ? " creature" : " creatures");
  });
  find.addEventListener("keydown", function (event) {
    var first = entries.filter(function (entry) { return !entry.hidden; })[0];
    if (event.key === "Enter" && first) first.querySelector("a").click();
  });
}
)";

// The play sheet's style, then the site's own: the order the cascade
// has always had; then the legend's and the wound boxes'. The paper's page
// size stays in the page (site_page.cpp).
constexpr std::array<std::string_view, 4> kStyleSheetParts = {kHtmlSheetStyle, kSiteStyle, kHtmlLegendStyle,
                                                               kMarksStyle};
// The four parts are hashed as one run of bytes, so this is the digest of the very text that
// siteStyleSheet joins. A part added to the array must be added both here and there: if the two
// differ, the integrity value no longer fits the content and browsers refuse the style sheet.
constexpr Sha256Digest kStyleSheetDigest =
    sha256({kStyleSheetParts[0], kStyleSheetParts[1], kStyleSheetParts[2], kStyleSheetParts[3]});
// The keys' script, then the marks' (which does nothing on a page without
// boxes to tick).
constexpr std::array<std::string_view, 2> kScriptParts = {kKeyScript, kMarksScript};
// The same rule holds for the script: both parts in array order, as siteScript joins them. With
// the digest of other bytes the browser would not run the file, and the keys would stop working.
constexpr Sha256Digest kScriptDigest = sha256({kScriptParts[0], kScriptParts[1]});
// Kept as named constants because a resource stores only a view of this text; a view into a
// temporary would dangle as soon as the resource was built.
constexpr HashSource kStyleSheetIntegrity = hashSource(kStyleSheetDigest);
constexpr HashSource kScriptIntegrity = hashSource(kScriptDigest);

// The first eight bytes of a digest in hexadecimal: plenty to tell two
// versions apart, and short in every page.
using Version = std::array<char, 16>;
// Writes each byte as two lower-case digits, the high half first. A digest beginning with the
// bytes 0x0a 0xf3 gives a version beginning 0af3: the leading zero is kept, so the length is
// sixteen whatever the digest.
constexpr Version versionOf(const Sha256Digest& digest) {
  constexpr std::string_view hex = "0123456789abcdef";
  Version version{};
  // Half the version's size, since each byte fills two places: byte 0 goes to places 0 and 1, and
  // byte 7 to places 14 and 15.
  for (std::size_t i = 0; i < version.size() / 2; ++i) {
    // For the byte 0xf3 the shift leaves 15, which picks f, and the mask on the line after leaves
    // 3, which picks 3.
    version[2 * i] = hex[digest[i] >> 4];
    version[2 * i + 1] = hex[digest[i] & 15];
  }
  return version;
}
// Taken from the content's digest, so an edit to a part gives the file a new address with no
// number to raise by hand.
constexpr Version kStyleSheetVersion = versionOf(kStyleSheetDigest);
constexpr Version kScriptVersion = versionOf(kScriptDigest);

// The view borrows the array's storage, so the argument must outlive it; the two versions passed
// here are constants that last as long as the program. The array has no closing zero, hence the
// explicit length.
std::string_view viewOf(const auto& characters) { return {characters.data(), characters.size()}; }

}  // namespace

// Joined on the first call and returned by reference from then on, so pages and downloads read the
// same bytes. Requests may race for that first call: the language lets one thread initialise a
// static while the others wait.
const SiteResource& siteStyleSheet() {
  static const std::string content = std::string(kStyleSheetParts[0]) + std::string(kStyleSheetParts[1]) +
                                     std::string(kStyleSheetParts[2]) + std::string(kStyleSheetParts[3]);
  // The resource refers to the string above and does not copy it. That string must therefore be
  // static as well, and must be declared first so that it is ready here.
  static const SiteResource resource{"/style.css", "text/css; charset=utf-8", content, viewOf(kStyleSheetVersion),
                                     kStyleSheetIntegrity.view()};
  return resource;
}

// Built once in the same way as the style sheet, with the same lifetime: callers may keep the
// reference, and the views inside it, for as long as the program runs.
const SiteResource& siteScript() {
  static const std::string content = std::string(kScriptParts[0]) + std::string(kScriptParts[1]);
  static const SiteResource resource{"/script.js", "text/javascript; charset=utf-8", content, viewOf(kScriptVersion),
                                     kScriptIntegrity.view()};
  return resource;
}

// The match is exact and takes a path without its query: /style.css is found, while /style.css/
// and /style.css?v=1 give null. The version plays no part in it, so a caller that treats current
// and outdated addresses differently has to compare it itself.
const SiteResource* siteResourceAt(std::string_view path) {
  // The list holds the addresses of the two statics, not copies, so the pointer returned stays
  // good after the loop.
  for (const SiteResource* resource : {&siteStyleSheet(), &siteScript()}) {
    if (resource->path == path) return resource;
  }
  return nullptr;
}

// The path, ?v= and sixteen hexadecimal digits are joined into one address. It holds no ampersand,
// so escaping it for an attribute leaves it as it is.
std::string resourceAddress(const SiteResource& resource) {
  return std::string(resource.path) + "?v=" + std::string(resource.version);
}

}  // namespace bestiary::web
