/*
 * Writes the Content-Security-Policy value as one line of directives; a style or script source
 * that is not listed falls to 'none'.
 */
#include "web/content_policy.h"

namespace bestiary::web {

namespace {

// One directive's sources; 'none' when it allows nothing.
std::string sources(std::initializer_list<HashSource> blocks, OwnFiles ownFiles) {
  // Each source brings its own leading space, so the list joins straight onto the directive's
  // name, and 'none' stands alone, as the policy syntax requires.
  std::string list = ownFiles == OwnFiles::allowed ? " 'self'" : "";
  for (const HashSource& block : blocks) list += " '" + std::string(block.view()) + "'";
  return list.empty() ? " 'none'" : list;
}

}  // namespace

std::string sha256Source(std::string_view text) { return std::string(hashSource(sha256({text})).view()); }

std::string contentSecurityPolicy(std::initializer_list<HashSource> styles,
                                  std::initializer_list<HashSource> scripts, OwnFiles ownFiles) {
  return "default-src 'none'; style-src" + sources(styles, ownFiles) + "; script-src" + sources(scripts, ownFiles) +
         "; form-action 'self'; base-uri 'none'; frame-ancestors 'none'";
}

}  // namespace bestiary::web
