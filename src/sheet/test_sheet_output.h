#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/test_scripted_port.h"
#include "console/text_screen.h"
#include "sheet/sheet_printer.h"
#include "text/cp437.h"

namespace bestiary::testing {

// What sheet sections print, caught for a test: the export file's bytes, or
// an 80 x 25 screen.
class FileCatcher final : public SheetPrinter {
 public:
  FileCatcher() : SheetPrinter(true) {}
  using SheetPrinter::print;
  void print(std::string_view text, bool lineEnd) override {
    bytes += text;
    if (lineEnd) bytes += "\r\n";
  }

  // The lines in UTF-8, split at CR LF; the last element is what follows the
  // last line end (empty when the bytes end with one).
  std::vector<std::string> lines() const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(utf8Of(bytes.substr(start, end - start)));
    }
    lines.push_back(utf8Of(bytes.substr(start)));
    return lines;
  }

  std::string bytes;
};

class ScreenCatcher final : public SheetPrinter {
 public:
  ScreenCatcher() : SheetPrinter(false) {}
  using SheetPrinter::print;
  void print(std::string_view text, bool lineEnd) override { screen.writeScreen(text, lineEnd); }

  // The 25 screen rows in UTF-8, 80 characters each.
  std::vector<std::string> lines() const { return screenRows(screen); }

  TextScreen screen;
};

}  // namespace bestiary::testing
