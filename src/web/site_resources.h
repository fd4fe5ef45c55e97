#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bestiary::web {

// The files every page of the site loads: one style sheet and one script,
// each sent once and kept by the browser. Their addresses carry a digest of
// their content, so a changed file has a new address and a kept one never
// needs asking again.
struct SiteResource {
  std::string_view path;         // "/style.css"
  std::string_view contentType;
  const std::string& content;
  std::string_view version;      // the digest's first characters, as ?v= carries them
  std::string_view integrity;    // "sha256-..." of the whole content
};

const SiteResource& siteStyleSheet();
const SiteResource& siteScript();

// The resource at a path, if it is one.
const SiteResource* siteResourceAt(std::string_view path);

// "/style.css?v=...": where a page loads it from.
std::string resourceAddress(const SiteResource& resource);

}  // namespace bestiary::web
