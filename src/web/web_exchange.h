#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bestiary::web {

// A request as the site sees it: the method and the target exactly as sent
// ("/sheet?set=2&entry=1"), still percent-encoded.
struct WebRequest {
  std::string method;
  std::string target;
};

// The site's answer; the server adds nothing but the framing.
struct WebResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace bestiary::web
