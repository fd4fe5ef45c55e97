#pragma once

#include <array>
#include <string_view>

#include "formats/output_format.h"

namespace bestiary {

// Print: one sheet a page, never split. Screen: margins, a readable width,
// wide tables scrolling inside their box, sheets set apart by a rule.
inline constexpr std::string_view kHtmlSheetStyle = R"(html, body { color: #000; background: #fff; }
body { font-family: sans-serif; font-size: 9pt; margin: 0; }
section.sheet { break-inside: avoid; page-break-inside: avoid; }
section.sheet + section.sheet, section.page + section.sheet, section.page + section.page { break-before: page; page-break-before: always; }
h1 { font-size: 14pt; margin: 0 0 1.5mm 0; }
h2 { font-size: 10pt; margin: 2.5mm 0 1mm 0; }
p { margin: 1mm 0; }
table { border-collapse: collapse; margin: 1mm 0; }
th, td { border: 0.3mm solid #000; padding: 0.3mm 1.2mm; }
th { background: #eee; }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
.scroll { overflow-x: auto; max-width: 100%; }
.columns { display: flex; flex-wrap: wrap; gap: 0 5mm; align-items: flex-start; }
.columns > div { flex: 0 1 auto; min-width: 0; }
.columns > div + div { flex: 1 1 14em; }
.columns > div + div table { width: 100%; }
.boxes { line-height: 1.3; word-spacing: -0.1em; }
.effects td { font-size: 8pt; }
p.description { text-align: justify; }
footer.origin { margin-top: 3mm; border-top: 0.3mm solid #000; padding-top: 1mm; font-size: 8pt; }
@media print { footer.origin { position: relative; } }
@media screen {
  body { max-width: 50rem; margin: 1rem auto; padding: 0 1rem; font-size: 11pt; }
  section.sheet + section.sheet, section.page + section.sheet { border-top: 0.4rem double #555; margin-top: 2rem; padding-top: 1rem; }
}
)";

// The printed legend's style: small and run together, so that the sheet
// still fits its page.
inline constexpr std::string_view kHtmlLegendStyle =
    "\n.legend { font-size: 7pt; margin: 2mm 0 0 0; padding-top: 0.5mm; border-top: 0.2mm solid #000; }\n"
    ".legend dt { display: inline; font-weight: bold; }\n.legend dt::after { content: \":\"; }\n"
    ".legend dd { display: inline; margin: 0 0.6em 0 0.25em; }\n";


// The content of an HTML page's style element, in the parts it is joined
// from, so that its digest can be worked out when the program is built.
constexpr std::array<std::string_view, 4> htmlStyleSheetParts(Paper paper) {
  return {"\n@page { size: ", paper == Paper::letter ? "letter" : "A4", "; margin: 12mm; }\n", kHtmlSheetStyle};
}

}  // namespace bestiary
