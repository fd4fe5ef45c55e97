/*
 * Pins down how a paper is chosen from a locale name, from the three settings in their order, and
 * from an option value.
 */
#include "formats/paper.h"

#include <gtest/gtest.h>

namespace bestiary {
namespace {

TEST(Paper, LocaleTerritoryChoosesLetterOrA4) {
  struct Case {
    const char* locale;
    Paper paper;
  };
  // The A4 rows cover other territories, with an encoding or a modifier behind them, and names
  // with no underscore or nothing after it.
  for (const Case& c : {Case{"en_US.UTF-8", Paper::letter}, Case{"es_MX", Paper::letter}, Case{"fr_CA.UTF-8", Paper::letter},
                        Case{"en_GB.UTF-8", Paper::a4}, Case{"de_DE@euro", Paper::a4}, Case{"C.UTF-8", Paper::a4},
                        Case{"POSIX", Paper::a4}, Case{"", Paper::a4}, Case{"en_", Paper::a4}}) {
    EXPECT_EQ(paperOfLocale(c.locale), c.paper) << c.locale;
  }
}

TEST(Paper, FirstSetLocaleSettingWins) {
  // The two later settings would give Letter, so A4 shows that the first one won.
  EXPECT_EQ(paperOfLocaleSettings("en_GB.UTF-8", "en_US.UTF-8", "en_US.UTF-8"), Paper::a4);
  EXPECT_EQ(paperOfLocaleSettings(nullptr, "en_US.UTF-8", "de_DE.UTF-8"), Paper::letter);
  EXPECT_EQ(paperOfLocaleSettings("", "", "en_CA.UTF-8"), Paper::letter);  // empty counts as unset
  EXPECT_EQ(paperOfLocaleSettings(nullptr, nullptr, nullptr), Paper::a4);
}

TEST(Paper, OnlyTheTwoNamesAreKnown) {
  EXPECT_EQ(paperNamed("a4"), Paper::a4);
  EXPECT_EQ(paperNamed("letter"), Paper::letter);
  // The comparison is case-sensitive, so the capital form is unknown.
  EXPECT_EQ(paperNamed("A4"), std::nullopt);
  EXPECT_EQ(paperNamed("legal"), std::nullopt);
}

}  // namespace
}  // namespace bestiary
