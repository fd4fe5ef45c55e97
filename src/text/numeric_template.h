#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bestiary {

// A numeric template is a text in which runs of '#' (with an optional leading
// or trailing '+', a point and grouping commas) mark number fields; every other
// character is copied unchanged.

// Appends to output the literal characters from position up to the first field,
// the value formatted into that field, and the literals after it up to the next
// field. Returns the position of that next field, or 0 at the end of the
// template. Wraps to the template's start when the value still waits for a
// field. Fault 5 for a template without any field.
std::size_t formatValue(std::string_view numericTemplate, float value, std::size_t position,
                        std::string& output);

// One template statement: all values through the template, starting at its
// beginning. Output stops before the first field left without a value.
std::string formatTemplate(std::string_view numericTemplate, std::initializer_list<float> values);

// How a field shows its number.
struct NumericField {
  bool leadingSign = false;
  bool trailingSign = false;
  int digitPositions = 0;  // before the point, grouping commas included
  bool grouping = false;
  bool point = false;
  int decimals = 0;
};

// A value as a field of that shape prints it, appended: the field's
// characters alone ("+ 3", " 27", "%136"). Fault 6 for a value without
// digits (infinite).
void appendFieldText(std::string& output, const NumericField& field, float value);
// The same with the digits taken from the exact decimal expansion by long
// multiplication alone, without the short cuts: for checking them.
void appendFieldTextExactly(std::string& output, const NumericField& field, float value);

// A template read once into its literal runs and fields: the sheets format
// the same layouts for every creature. Formats exactly as formatTemplate().
class NumericTemplate {
 public:
  // Fault 5 for a template without any field.
  explicit NumericTemplate(std::string_view text);
  // A template of several lines, each ended by CR LF, which its UTF-8 form
  // ends by LF (as appendUtf8LinesOf() converts).
  static NumericTemplate ofLines(std::string_view text);
  std::string format(std::initializer_list<float> values) const;
  // The same, appended to output.
  void appendTo(std::string& output, std::initializer_list<float> values) const;
  void appendTo(std::string& output, std::span<const float> values) const;
  // The same with the template's literals in UTF-8, read as code page 437.
  void appendUtf8To(std::string& output, std::initializer_list<float> values) const;
  void appendUtf8To(std::string& output, std::span<const float> values) const;

  // Field `field` of the template (fields count from 0 and wrap round).
  const NumericField& field(std::size_t field) const { return pieces_[field % pieces_.size()].field; }
  // A value as field `field` prints it (fields count from 0 and wrap round
  // the template, as values do): the field's characters alone.
  std::string fieldText(std::size_t field, float value) const;
  // The template with field texts already formatted (by fieldText) in place
  // of values, appended to output.
  void appendTexts(std::string& output, std::initializer_list<std::string_view> texts) const;

 private:
  struct Piece {
    NumericField field;
    std::string literalsAfter;  // up to the next field or the end
    std::string literalsAfterUtf8;
    // Where the field starts in a blank round, in code page 437 and in UTF-8.
    std::array<std::size_t, 2> blankOffset{};
  };
  NumericTemplate(std::string_view text, bool crLfIsLineEnd);
  template <std::string Piece::*kLiterals>
  void append(std::string& output, std::span<const float> values, const std::string& leading,
              std::size_t roundRoom) const;
  // Whole rounds of whole-number fields written into copies of the blank
  // round; false, with nothing appended, where a value does not fit its field.
  bool appendWholeRound(std::string& output, std::span<const float> values, std::size_t encoding) const;
  // One round through the template with every field at its widest on the
  // quick path, in each encoding.
  std::size_t roundRoom_ = 0;
  std::size_t utf8RoundRoom_ = 0;
  std::string leadingLiterals_;
  std::string leadingUtf8_;
  // When every field shows a whole number ("###", "+##"): the template with
  // blanks for its fields, in code page 437 and in UTF-8.
  bool wholeFields_ = true;
  std::array<std::string, 2> blankRound_;
  std::vector<Piece> pieces_;
};

}  // namespace bestiary
