#include "web/content_policy.h"

namespace bestiary::web {

std::string sha256Source(std::string_view text) { return std::string(hashSource(sha256({text})).view()); }

std::string contentSecurityPolicy(std::initializer_list<HashSource> styles,
                                  std::initializer_list<HashSource> scripts) {
  std::string policy = "default-src 'none'; style-src";
  for (const HashSource& style : styles) policy += " '" + std::string(style.view()) + "'";
  policy += "; script-src";
  for (const HashSource& script : scripts) policy += " '" + std::string(script.view()) + "'";
  return policy + "; form-action 'self'; base-uri 'none'; frame-ancestors 'none'";
}

}  // namespace bestiary::web
