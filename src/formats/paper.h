#pragma once

#include <optional>
#include <string_view>

#include "formats/output_format.h"

namespace bestiary {

// The paper a locale name prints on, such as "en_US.UTF-8": Letter in the
// countries that use it, A4 everywhere else and for "C", "POSIX" or a name
// without a territory.
Paper paperOfLocale(std::string_view locale);

// The paper of the locale the settings name, given as the environment holds
// them (null where unset): LC_ALL, LC_PAPER, LANG, the first that is set and
// not empty, as the C library reads them; A4 when none is.
Paper paperOfLocaleSettings(const char* lcAll, const char* lcPaper, const char* lang);

// The paper a --paper value names ("a4", "letter"); nothing for any other.
std::optional<Paper> paperNamed(std::string_view name);

}  // namespace bestiary
