#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "console/text_screen.h"

namespace bestiary {

class TextScreen;

// The screen device name; the letters may be in either case.
inline constexpr std::string_view kScreenDevice = "SCRN:";
inline constexpr int kScreenChannel = 2;
inline constexpr int kFileChannel = 1;

// The table of open output channels: the screen, and the export file. A file
// channel writes bytes unchanged, with CR LF where a line ends. It
// is written as files::FileWriter writes a name the program made up: it
// takes its real name only when the channel is closed completely, so a
// failed export never leaves a half-written file nor destroys the previous
// one. The files' errors become the faults numbered below.
class OutputChannels {
 public:
  // stagingDirectory as for files::FileWriter: $TMPDIR as the entry point read it.
  explicit OutputChannels(TextScreen& screen, std::filesystem::path directory = ".",
                          std::filesystem::path stagingDirectory = {});
  // A file channel still open is discarded, as it was never completed.
  ~OutputChannels();
  OutputChannels(const OutputChannels&) = delete;
  OutputChannels& operator=(const OutputChannels&) = delete;

  // Faults: 55 already open; for files 76, 70, 68, 64 or 53 by the cause. The
  // device name opens the screen; any other name is a file, taken as given,
  // but one holding "/" (or empty) is fault 64: the file always lies in
  // directory(). An existing file that may not be written is refused here
  // with fault 70, as it could not be replaced later.
  void openChannel(std::string_view name, int number);
  // A file channel whatever the name says: an export's name is never a device.
  void openFileChannel(std::string_view name, int number);
  bool isOpen(int number) const;
  bool isFile(int number) const;

  // Fault 52 for a channel that is not open; 75 (or 70) for a write error.
  void printToChannel(int number, std::string_view text, bool lineEnd);

  // Closes one channel (nothing for one not open); a file is completed under
  // its real name. On failure (faults 75/70) the partial file is removed and
  // the channel is closed all the same.
  void closeChannel(int number);
  // Drops a file channel without touching any existing file of its name.
  void discardChannel(int number);
  // Closes every channel even when one fails; the first fault is raised after.
  void closeAllChannels();

  // The channel the sheet goes to (the screen unless exporting).
  int current() const { return current_; }
  void setCurrent(int number) { current_ = number; }
  bool currentIsFile() const { return isFile(current_); }

  TextScreen& screen() { return screen_; }
  const std::filesystem::path& directory() const { return directory_; }
  void setDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }

 private:
  struct Channel;
  Channel& channel(int number);
  const Channel* find(int number) const;

  TextScreen& screen_;
  std::filesystem::path directory_;
  std::filesystem::path staging_;
  std::map<int, std::unique_ptr<Channel>> channels_;
  int current_ = kScreenChannel;
};

}  // namespace bestiary
