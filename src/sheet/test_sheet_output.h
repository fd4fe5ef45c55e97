#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sheet/sheet_printer.h"
#include "text/cp437.h"

namespace bestiary::testing {

// What sheet sections print, caught for a test: the export file's bytes.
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

// The pieces a sheet prints for the screen, kept as they come: for tests that
// need the screen's path through the sections but not the screen itself
// (the screen's own drawing is tested where the program draws it).
class ScreenPiecesCatcher final : public SheetPrinter {
 public:
  ScreenPiecesCatcher() : SheetPrinter(false) {}
  using SheetPrinter::print;
  void print(std::string_view text, bool lineEnd) override {
    bytes += text;
    if (lineEnd) bytes += '\n';
  }

  std::string bytes;
};

}  // namespace bestiary::testing
