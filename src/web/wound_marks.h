#pragma once

#include <string>
#include <string_view>

#include "sheet/sheet.h"

namespace bestiary::web {

// A wound row's boxes as controls to tick: one checkbox a mark, each named
// for a screen reader ("minor wound 3 of 9"), in a group the keyboard enters
// once (the arrows move along it). They come disabled: the marks script
// enables them, so that without it the boxes show and cannot be ticked.
std::string woundBoxes(const SheetWoundRow& wound);

// The script that makes the boxes tickable and keeps their marks in the
// browser for the page's address (the server keeps nothing), with a "Clear
// marks" button; it copies the marks into the printed play sheet's boxes,
// so that printing shows them.
inline constexpr std::string_view kMarksScript = R"(
(function () {
  var rows = Array.prototype.slice.call(document.querySelectorAll(".ticks"));
  if (!rows.length) return;
  var boxesOf = function (row) { return Array.prototype.slice.call(row.querySelectorAll("input.tick")); };
  var boxes = boxesOf(document);
  var key = "bestiary marks " + location.pathname + location.search;
  var printed = document.querySelectorAll("section.sheet td.boxes");
  function save() {
    var marks = boxes.map(function (box) { return box.checked ? "1" : "0"; }).join("");
    try {
      if (marks.indexOf("1") < 0) localStorage.removeItem(key); else localStorage.setItem(key, marks);
    } catch (error) {}
  }
  function mirror() {
    if (printed.length !== rows.length) return;
    rows.forEach(function (row, at) {
      printed[at].textContent = boxesOf(row).map(function (box) { return box.checked ? "\u2612" : "\u2610"; }).join(" ");
    });
  }
  var saved = "";
  try { saved = localStorage.getItem(key) || ""; } catch (error) {}
  boxes.forEach(function (box, at) { box.disabled = false; box.checked = saved.charAt(at) === "1"; });
  var steps = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };
  rows.forEach(function (row) {
    var inRow = boxesOf(row);
    inRow.forEach(function (box, at) {
      box.tabIndex = at === 0 ? 0 : -1;
      box.addEventListener("focus", function () {
        inRow.forEach(function (other) { other.tabIndex = other === box ? 0 : -1; });
      });
      box.addEventListener("keydown", function (event) {
        var to = event.key === "Home" ? 0 : event.key === "End" ? inRow.length - 1
          : steps[event.key] === undefined ? -1 : at + steps[event.key];
        if (to < 0 || to >= inRow.length) return;
        event.preventDefault();
        inRow[to].focus();
      });
    });
  });
  document.addEventListener("change", function (event) {
    if (event.target.matches("input.tick")) { save(); mirror(); }
  });
  document.querySelectorAll("[data-clear]").forEach(function (button) {
    button.hidden = false;
    button.addEventListener("click", function () {
      boxes.forEach(function (box) { box.checked = false; });
      save();
      mirror();
    });
  });
  mirror();
})();
)";

// Clears every mark of the page; shown by the marks script.
inline constexpr std::string_view kClearMarksButton = "<button type=\"button\" data-clear hidden>Clear marks</button>";

// The boxes' look: large enough to hit on a phone, smaller on paper.
inline constexpr std::string_view kMarksStyle = R"(
.ticks { display: inline-flex; flex-wrap: wrap; gap: 0.15rem; vertical-align: middle; }
input.tick { width: 1.6rem; height: 1.6rem; min-height: 0; margin: 0; padding: 0; accent-color: #000; cursor: pointer; }
input.tick:disabled { cursor: default; }
@media print {
  input.tick { width: 3.6mm; height: 3.6mm; }
  .ticks { gap: 0.4mm; }
  .booklet-view { display: none; }
  section.individual { break-inside: avoid; page-break-inside: avoid; }
}
section.individual .notes { border-bottom: 1px solid #000; min-height: 1.5em; }
@media screen {
  section.page { display: none; }
  .booklet-view h1 { font-size: 1.9rem; margin: 0.4rem 0; }
  .booklet-view h2 { font-size: 1.3rem; }
  main footer.origin { font-size: 1rem; }
  section.individual h2 { font-size: 1.3rem; margin: 1.5rem 0 0.3rem 0; }
  .encounters .open a { display: inline-block; min-height: 1.5rem; }
  details.legend-view { margin: 0.5rem 0 1rem 0; }
  details.legend-view summary { cursor: pointer; font-weight: bold; min-height: 1.5rem; }
  details.legend-view summary:focus-visible { outline: 0.2rem solid #0b57d0; outline-offset: 0.15rem; }
  details.legend-view .legend { font-size: 1rem; border: 0; }
  details.legend-view .legend dt { display: block; margin-top: 0.4rem; }
  details.legend-view .legend dt::after { content: ""; }
  details.legend-view .legend dd { display: block; margin: 0 0 0 1rem; }
}
)";

}  // namespace bestiary::web
