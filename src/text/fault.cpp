/*
 * Builds numbered faults and their wording, with textOf() as the single source of the fixed texts.
 * Both constructors pass that text to std::runtime_error, so what() gives it without the reason,
 * which is kept apart until faultTextWithReason() joins the two.
 */
#include "text/fault.h"

#include <utility>

namespace bestiary {

Fault::Fault(int number) : std::runtime_error(std::string(textOf(number))), number_(number) {}

Fault::Fault(int number, std::string reason)
    : std::runtime_error(std::string(textOf(number))), number_(number), reason_(std::move(reason)) {}

std::string faultTextWithReason(const Fault& fault) {
  std::string text(Fault::textOf(fault.number()));
  // Fault 70 with the reason "Permission denied" stays as it is, while another reason follows in
  // parentheses. The comparison is exact, so a difference in case counts as a new reason.
  if (!fault.reason().empty() && fault.reason() != text) text += " (" + fault.reason() + ")";
  return text;
}

std::string_view Fault::textOf(int number) {
  switch (number) {
    case fault::kSyntaxError: return "Syntax error";
    case fault::kEndOfCatalogue: return "Out of catalogue data";
    case fault::kIllegalFunctionCall: return "Illegal function call";
    case fault::kOverflow: return "Overflow";
    case fault::kOutOfMemory: return "Out of memory";
    case fault::kSubscriptOutOfRange: return "Subscript out of range";
    case fault::kBadFileNameOrNumber: return "Bad file name or number";
    case fault::kFileNotFound: return "File not found";
    case fault::kFileAlreadyOpen: return "File already open";
    case fault::kBadFileName: return "Bad file name";
    case fault::kDeviceUnavailable: return "Device unavailable";
    case fault::kPermissionDenied: return "Permission denied";
    case fault::kPathFileAccessError: return "Path/File access error";
    case fault::kPathNotFound: return "Path not found";
    // The fault still keeps its unknown number; only the text is generic.
    default: return "Unprintable error";
  }
}

}  // namespace bestiary
