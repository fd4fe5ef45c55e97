#pragma once

#include <string>
#include <string_view>

namespace bestiary::web {

// The value of a Content-Security-Policy header that lets a page load
// nothing at all and run only the inline style and script blocks given,
// each named by its SHA-256 digest, so no injected markup could style or
// script anything.
std::string contentSecurityPolicy(std::initializer_list<std::string_view> styles,
                                  std::initializer_list<std::string_view> scripts);

// "sha256-" and the Base64 of the text's SHA-256 digest, as a policy names it.
std::string sha256Source(std::string_view text);

}  // namespace bestiary::web
