#include "text/plain_punctuation.h"

#include <algorithm>
#include <iterator>

#include "text/utf8_text.h"

namespace bestiary {

namespace {

// Grouped by plain form, as replacementsText lists them.
constexpr PlainForm kPlainForms[] = {
    // Single quotes and apostrophes, and the prime of feet and minutes.
    {"\u2018", "'"}, {"\u2019", "'"}, {"\u201A", "'"}, {"\u201B", "'"}, {"\u2032", "'"}, {"\u2035", "'"},
    // Double quotes, and the double prime of inches and seconds.
    {"\u201C", "\""}, {"\u201D", "\""}, {"\u201E", "\""}, {"\u201F", "\""}, {"\u2033", "\""}, {"\u2036", "\""},
    // Hyphens, the figure dash, the en dash and the minus sign.
    {"\u2010", "-"}, {"\u2011", "-"}, {"\u2012", "-"}, {"\u2013", "-"}, {"\u2212", "-"},
    // The em dash and the quotation bar, as typewriters wrote them.
    {"\u2014", "--"}, {"\u2015", "--"},
    {"\u2026", "..."},
    // Spaces of other widths, and those that do not break.
    {"\u00A0", " "}, {"\u2000", " "}, {"\u2001", " "}, {"\u2002", " "}, {"\u2003", " "}, {"\u2004", " "},
    {"\u2005", " "}, {"\u2006", " "}, {"\u2007", " "}, {"\u2008", " "}, {"\u2009", " "}, {"\u200A", " "},
    {"\u202F", " "}, {"\u205F", " "}, {"\u3000", " "},
    // Invisible ones: a soft hyphen, a zero-width space, a word joiner, and
    // a byte-order mark inside the text.
    {"\u00AD", ""}, {"\u200B", ""}, {"\u2060", ""}, {"\uFEFF", ""},
};

const PlainForm* plainFormOf(std::string_view character) {
  for (const PlainForm& form : kPlainForms) {
    if (form.typographic == character) return &form;
  }
  return nullptr;
}

// How a message shows a character: itself where it can be seen, its code
// where it is a blank or invisible.
std::string shownCharacter(std::string_view character) {
  const PlainForm* form = plainFormOf(character);
  if (form && (form->plain.empty() || form->plain == " ")) return codePointText(character);
  return std::string(character);
}

}  // namespace

std::string withPlainPunctuation(std::string_view utf8, PlainPunctuation& replaced) {
  std::string plain;
  plain.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = std::max<std::size_t>(utf8SequenceLength(utf8, at), 1);
    const std::string_view character = utf8.substr(at, length);
    at += length;
    const PlainForm* form = length > 1 ? plainFormOf(character) : nullptr;
    if (!form) {
      plain += character;
      continue;
    }
    plain += form->plain;
    ++replaced.count;
    if (std::find(replaced.met.begin(), replaced.met.end(), form) == replaced.met.end()) replaced.met.push_back(form);
  }
  return plain;
}

std::string replacementsText(const PlainPunctuation& replaced) {
  std::vector<const PlainForm*> met = replaced.met;
  // In the table's order, so that characters of one plain form stand together.
  std::sort(met.begin(), met.end());
  std::string text;
  for (std::size_t i = 0; i < met.size();) {
    std::size_t end = i + 1;
    while (end < met.size() && met[end]->plain == met[i]->plain) ++end;
    if (!text.empty()) text += ", ";
    for (std::size_t j = i; j < end; ++j) {
      text += j == i ? "" : j + 1 == end ? " and " : ", ";
      text += shownCharacter(met[j]->typographic);
    }
    const std::string_view plain = met[i]->plain;
    text += plain.empty() ? " dropped" : plain == " " ? " by a blank" : " by " + std::string(plain);
    i = end;
  }
  return text;
}

}  // namespace bestiary
