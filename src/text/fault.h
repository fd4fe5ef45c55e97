#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace bestiary {

// A numbered run-time fault with its fixed text ("Overflow", "File not found", ...).
// Raised by the console services and shown to the user in the fault box.
class Fault : public std::runtime_error {
 public:
  explicit Fault(int number);
  // With the system's own words for the cause ("No space left on device").
  Fault(int number, std::string reason);

  int number() const { return number_; }
  // The system's reason, empty when the fault has none beyond its text.
  const std::string& reason() const { return reason_; }

  // The fixed text of a fault number; "Unprintable error" for unknown numbers.
  static std::string_view textOf(int number);

 private:
  int number_;
  std::string reason_;
};

// What the fault box says: the fault's text, and the system's reason after it
// in parentheses when the reason adds something ("Path/File access error (No
// space left on device)"); "Permission denied" is not said twice.
std::string faultTextWithReason(const Fault& fault);

// Well-known fault numbers.
namespace fault {
inline constexpr int kSyntaxError = 2;
inline constexpr int kEndOfCatalogue = 4;
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kBadFileName = 64;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace fault

}  // namespace bestiary
