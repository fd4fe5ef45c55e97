/*
 * Runs isNumberText() over accepted and rejected texts, streaming the text so that a failure names
 * its case.
 */
#include "text/number_syntax.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(NumberSyntax, TakesTheDocumentedFormsOnly) {
  for (const char* number : {"12", "-3", "+4", "06", "1.5", ".9954", "1.", "4.6E-3", "4.6e-3", "1E5", "3.402823E+38",
                             "0", "-0"}) {
    EXPECT_TRUE(isNumberText(number)) << number;
  }
  // Blanks are not trimmed, and "1E5.5" fails because the exponent takes digits only.
  for (const char* text : {"", "-", "+", ".", "-.", "e", "E5", "1e", "1E+", "2D6", "1d6", "1,5", " 1", "1 ", "1.2.3",
                           "--1", "+-1", "0x10", "inf", "nan", "1E5.5", "1e5e5"}) {
    EXPECT_FALSE(isNumberText(text)) << text;
  }
}

}  // namespace
}  // namespace bestiary
