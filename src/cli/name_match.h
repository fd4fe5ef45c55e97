#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bestiary::cli {

// The titles a typed name fits, compared without regard to ASCII case: the
// first title it is whole; else every title with a word it is whole; else
// every title that it, or one of its words, begins. Words are runs of letters
// and digits (any byte of a UTF-8 letter counts as one). Indexes in title
// order; one is a choice, several an ambiguity, none an unknown name.
std::vector<std::size_t> titlesFitting(const std::vector<std::string>& titles, std::string_view name);

// The titles nearest to a name that fits none, for a "did you mean": those
// whose beginning, or a word's beginning, the fewest edits (a character
// added, dropped, changed, or two beside each other swapped) turn the name
// into, when that is few for the name's length; at most five, in title order.
std::vector<std::size_t> nearestTitles(const std::vector<std::string>& titles, std::string_view name);

// The words of a title that name it alone, as titlesFitting reads them, in
// lower case: what a shell offers to complete. Words of digits only are left
// out, since a number is always taken as a number.
std::vector<std::string> namingWords(const std::vector<std::string>& titles, std::size_t title);

// "did you mean A, B or C? " for the nearest names, or nothing when there are none.
std::string didYouMean(const std::vector<std::string>& names);

// ASCII letters in lower case, for comparing names the user types.
std::string lowerCase(std::string text);

// Whether the text is digits only, so a number and never a name.
bool isDigits(std::string_view text);

}  // namespace bestiary::cli
