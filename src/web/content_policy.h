#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "web/sha256.h"

namespace bestiary::web {

// Whether a page may load the style sheets and scripts of its own site
// ('self'), besides the inline blocks its policy names.
enum class OwnFiles { refused, allowed };

// The value of a Content-Security-Policy header that lets a page load
// nothing but, when allowed, its own site's style sheets and scripts, and run
// only the inline style and script blocks named, each by its hash source, so
// no injected markup could style or script anything.
std::string contentSecurityPolicy(std::initializer_list<HashSource> styles,
                                  std::initializer_list<HashSource> scripts, OwnFiles ownFiles = OwnFiles::refused);

// The hash source of a block: "sha256-" and the Base64 of its SHA-256 digest.
std::string sha256Source(std::string_view text);

}  // namespace bestiary::web
