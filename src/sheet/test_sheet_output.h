#pragma once

#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/output_channel.h"
#include "files/test_scratch_directory.h"
#include "console/test_scripted_port.h"
#include "console/text_screen.h"

namespace bestiary::testing {

// A screen and its channels for sheet tests: channel 2 is the screen; toFile()
// makes an export file in a private temporary directory the current channel.
class SheetTestOutput {
 public:
  SheetTestOutput() : out(screen, directory_.path()) { out.openChannel("SCRN:", kScreenChannel); }
  ~SheetTestOutput() { out.closeAllChannels(); }

  void toFile() {
    out.openChannel("sheet.DOC", kFileChannel);
    out.setCurrent(kFileChannel);
  }

  // The file's lines in UTF-8, split at CR LF; the last element is what follows
  // the last line end (empty when the file ends with one).
  std::vector<std::string> fileLines() {
    out.closeChannel(kFileChannel);
    out.setCurrent(kScreenChannel);
    const std::string bytes = directory_.file("sheet.DOC");
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(utf8Of(bytes.substr(start, end - start)));
    }
    lines.push_back(utf8Of(bytes.substr(start)));
    return lines;
  }

  // The 25 screen rows in UTF-8, 80 characters each.
  std::vector<std::string> screenLines() const { return screenRows(screen); }

 private:
  ScratchDirectory directory_;

 public:
  TextScreen screen;
  OutputChannels out;
};

}  // namespace bestiary::testing
