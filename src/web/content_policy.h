#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "web/sha256.h"

namespace bestiary::web {

// The value of a Content-Security-Policy header that lets a page load
// nothing at all and run only the inline style and script blocks named,
// each by its hash source, so no injected markup could style or script
// anything.
std::string contentSecurityPolicy(std::initializer_list<HashSource> styles,
                                  std::initializer_list<HashSource> scripts);

// The hash source of a block: "sha256-" and the Base64 of its SHA-256 digest.
std::string sha256Source(std::string_view text);

}  // namespace bestiary::web
