#pragma once

#include <string>

#include "formats/output_format.h"

namespace bestiary::web {

// A page of the site: the play sheet's style, the site's own for its
// navigation, the key script, and the body. An element of the body with a
// data-jump attribute names where a letter key leads once the letter is
// appended.
// A page with wound boxes to tick (marks) carries the legend's style, the
// boxes' style and the marks script as well. head is added to the page's
// head (style blocks the policy allows).
std::string sitePage(const std::string& title, Paper paper, const std::string& body, bool marks = false,
                     const std::string& head = {});

// The policy every response of the site is sent with: only the site's own
// style and script blocks run.
const std::string& sitePolicy();

// A link the key script follows on a key ("Enter", " ", "R"): as the
// browser's event names it.
std::string keyLink(const std::string& address, const std::string& key, const std::string& label,
                    const std::string& keyName, bool download = false);

}  // namespace bestiary::web
