#include "web/site_page.h"

#include <string_view>

#include "formats/html_sheet.h"
#include "formats/html_style.h"
#include "web/content_policy.h"

namespace bestiary::web {

namespace {

// The navigation above and below a sheet; never printed, so the printed
// page is the play sheet alone.
constexpr std::string_view kSiteStyle = R"(
nav { display: flex; flex-wrap: wrap; gap: 0.4rem; margin: 0.6rem 0; align-items: center; }
nav a, nav button { border: 1px solid #000; border-radius: 0.3rem; padding: 0.3rem 0.6rem; color: #000;
  background: #fff; text-decoration: none; font: inherit; cursor: pointer; }
nav a:hover, nav button:hover, nav a:focus, nav button:focus { background: #000; color: #fff; }
kbd { border: 1px solid #777; border-radius: 0.2rem; padding: 0 0.25rem; font-size: 85%; }
ol.entries, ul.choices { columns: 16rem auto; padding-left: 2.5rem; }
ul.choices { list-style: none; padding-left: 0; }
li { margin: 0.15rem 0; break-inside: avoid; }
form { margin: 1rem 0; }
input { font: inherit; width: 7ch; }
p.keys { font-size: 85%; color: #333; }
@media print { nav, p.keys, form { display: none; } }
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
)";

// The digests of the blocks, worked out when the program is built.
constexpr HashSource styleSheetSource(Paper paper) {
  const auto parts = htmlStyleSheetParts(paper);
  return hashSource(sha256({parts[0], parts[1], parts[2], parts[3]}));
}
constexpr HashSource kA4StyleSource = styleSheetSource(Paper::a4);
constexpr HashSource kLetterStyleSource = styleSheetSource(Paper::letter);
constexpr HashSource kSiteStyleSource = hashSource(sha256({kSiteStyle}));
constexpr HashSource kKeyScriptSource = hashSource(sha256({kKeyScript}));

}  // namespace

const std::string& sitePolicy() {
  static const std::string policy =
      contentSecurityPolicy({kA4StyleSource, kLetterStyleSource, kSiteStyleSource}, {kKeyScriptSource});
  return policy;
}

std::string sitePage(const std::string& title, Paper paper, const std::string& body) {
  return htmlPageHead(title, paper, "<style>" + std::string(kSiteStyle) + "</style>\n") + body + "<script>" +
         std::string(kKeyScript) + "</script>\n" + htmlPageTail();
}

std::string keyLink(const std::string& address, const std::string& key, const std::string& label,
                    const std::string& keyName) {
  return "<a href=\"" + htmlText(address) + "\" data-key=\"" + htmlText(keyName) + "\"><kbd>" + htmlText(key) +
         "</kbd> " + htmlText(label) + "</a>";
}

}  // namespace bestiary::web
