#pragma once

// Test support: an HTML page printed to PDF by a real browser (headless
// chromium) and read back as text (poppler's pdfinfo and pdftotext).

#include <filesystem>
#include <string>
#include <vector>

namespace bestiary::testing {

bool chromiumInstalled();

// The page printed beside it as NAME.pdf, as the text of each printed page
// (-layout, so a table row stays one line); empty when nothing was printed.
std::vector<std::string> printedPages(const std::filesystem::path& page);

// The page size pdfinfo reads from the PDF printedPages made beside the page,
// such as "595.28 x 841.89 pts (A4)"; empty without one.
std::string printedPageSize(const std::filesystem::path& page);

// Whether the text holds these words in this order, however the page broke
// the lines between them.
bool holdsWords(const std::string& text, const std::string& words);

// Whether a line of the text is the label followed by exactly these damages.
bool hasAttackRow(const std::string& text, const std::string& label, const std::vector<int>& damages);

}  // namespace bestiary::testing
