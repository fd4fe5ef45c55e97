#pragma once

#include <stdexcept>
#include <string>

namespace bestiary::web {

// A request the site will not answer as asked; what() says why in one
// sentence that names the valid values.
class BadRequest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bestiary::web
