#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "console/text_screen.h"
#include "text/numeric_template.h"

namespace bestiary {

class TextScreen;

// The screen device name; the letters may be in either case.
inline constexpr std::string_view kScreenDevice = "SCRN:";
inline constexpr int kScreenChannel = 2;
inline constexpr int kFileChannel = 1;

// The table of open output channels: the screen, and the export file. A file
// channel writes bytes unchanged with CR LF line ends and counts columns. It
// is written as files::FileWriter writes a name the program made up: it
// takes its real name only when the channel is closed completely, so a
// failed export never leaves a half-written file nor destroys the previous
// one. The files' errors become the faults numbered below.
class OutputChannels {
 public:
  explicit OutputChannels(TextScreen& screen, std::filesystem::path directory = ".");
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
  // A channel that writes like a file channel (CR LF, file-only rows,
  // trailing blanks) into memory, for output that goes elsewhere than a
  // file of its own. Fault 55 when the number is already open.
  void openMemoryChannel(int number);
  // The bytes written to a memory channel so far; they are handed over and
  // the channel goes on empty. Fault 52 for any other channel.
  std::string takeMemoryBytes(int number);
  // The bytes a memory channel holds, valid until it is next written or
  // emptied; then emptying it lets a long run of sheets reuse its storage.
  // Fault 52 for any other channel.
  std::string_view memoryBytes(int number);
  void emptyMemoryChannel(int number);
  bool isOpen(int number) const;
  // True for a file and for a memory channel: both get the file's rows.
  bool isFile(int number) const;

  // Fault 52 for a channel that is not open; 75 (or 70) for a write error.
  void printToChannel(int number, std::string_view text, bool lineEnd, bool trailingSpace = false);
  // A number item: its numberToText form followed by one blank on a file;
  // the screen shows no trailing blank.
  void printNumber(int number, float value, bool lineEnd);

  // Closes one channel (nothing for one not open); a file is completed under
  // its real name. On failure (faults 75/70) the partial file is removed and
  // the channel is closed all the same.
  void closeChannel(int number);
  // Drops a file channel without touching any existing file of its name.
  void discardChannel(int number);
  // Closes every channel even when one fails; the first fault is raised after.
  void closeAllChannels();

  // The channel the sheet printers write to (the screen unless exporting).
  int current() const { return current_; }
  void setCurrent(int number) { current_ = number; }
  bool currentIsFile() const { return isFile(current_); }
  void print(std::string_view text, bool lineEnd, bool trailingSpace = false) {
    printToChannel(current_, text, lineEnd, trailingSpace);
  }
  // A template statement's output printed as one text, formatted in a buffer
  // kept for the next: sheets print dozens of these.
  void print(const NumericTemplate& layout, std::initializer_list<float> values, bool lineEnd);

  TextScreen& screen() { return screen_; }
  const std::filesystem::path& directory() const { return directory_; }
  void setDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }

  // Column counter of a file channel (1 at the start of a line).
  int fileColumn(int number) const;

 private:
  struct Channel;
  Channel& channel(int number);
  Channel& memoryChannel(int number);  // fault 52 unless a memory channel
  const Channel* find(int number) const;

  TextScreen& screen_;
  std::filesystem::path directory_;
  std::map<int, std::unique_ptr<Channel>> channels_;
  int current_ = kScreenChannel;
  std::string formatted_;
};

}  // namespace bestiary
