#pragma once

#include <string>
#include <string_view>

#include "formats/output_format.h"

namespace bestiary::web {

// A page of the site: its head names the site's style sheet and script
// (web/site_resources.h) and holds only the paper's page size inline; the
// body goes inside <main>. An element of the body with a data-jump
// attribute names where a letter key leads once the letter is appended.
// headStyle, when not empty, is a style block of the page's own (the cards'
// grid, which depends on the paper); the site's policy must name it.
std::string sitePage(std::string_view title, Paper paper, std::string_view body, std::string_view headStyle = {});

// The same written in place, for pages built into one string: the head and
// the opening of <main>, then the body appended, then the close.
std::string openSitePage(std::string_view title, Paper paper, std::string_view headStyle = {});
void closeSitePage(std::string& page);

// The policy every response of the site is sent with: only the site's own
// style sheet and script, the page size blocks and the cards' grids apply.
const std::string& sitePolicy();

// A link the key script follows on a key ("Enter", " ", "R"): as the
// browser's event names it.
std::string keyLink(std::string_view address, std::string_view key, std::string_view label,
                    std::string_view keyName, bool download = false);
void appendKeyLink(std::string& page, std::string_view address, std::string_view key, std::string_view label,
                   std::string_view keyName, bool download = false);

}  // namespace bestiary::web
