#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formats/output_format.h"

namespace bestiary {

// The sheets as one self-contained HTML page to play from: black on white,
// no external files, fonts or scripts; printed, each sheet on a page of its
// own of the chosen paper with a footer saying what rolls it again; on
// screen, with margins and a readable width.
std::unique_ptr<SheetStreamWriter> openHtmlStream(ByteSink sink, const StreamOptions& options);

// One sheet as a section of such a page; anchor, when not empty, is its id
// for links to it. A page whose sections carry the legend gives its head
// htmlLegendStyle().
std::string htmlSheetSection(const Sheet& sheet, std::optional<int> seed, const std::string& anchor,
                             bool legend = false);

// The animal's line or the skills, then the abilities and the description,
// as paragraphs: the play sheet's and the web's screen view of a sheet.
void appendHtmlNotes(std::string& html, const Sheet& sheet);

// The same, appended to a page being written.
void appendHtmlSheetSection(std::string& html, const Sheet& sheet, std::optional<int> seed, std::string_view anchor,
                            bool legend = false);

// The style element the printed legend needs, for a page head's moreHead;
// empty without the legend.
std::string htmlLegendStyle(bool legend);

// Text escaped for HTML content and attribute values.
std::string htmlText(const std::string& utf8Text);
void appendHtmlEscaped(std::string& html, std::string_view utf8Text);
// A creature record's code page 437 text (a loaded set's names) escaped,
// in UTF-8; a sheet's texts are UTF-8 already.
void appendHtmlOfCp437(std::string& html, std::string_view cp437Text);

// The page around the given body sections, with the style sheet, and its
// two halves; moreHead goes at the end of the head.
std::string htmlPage(const std::string& title, const std::string& sections, Paper paper = Paper::a4);
std::string htmlPageHead(const std::string& title, Paper paper = Paper::a4, const std::string& moreHead = "");

// The content of the page's one style element.
std::string htmlStyleSheet(Paper paper);
std::string htmlPageTail();

}  // namespace bestiary
