#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bestiary::web {

// The parameters of a request's query that the page knows, decoded; any
// other is ignored. A known name may be given at most once and its value
// holds no control characters. BadRequest otherwise.
class Query {
 public:
  Query(std::string_view query, std::initializer_list<std::string_view> known);

  std::optional<std::string> text(std::string_view name) const;
  // A whole number in [lowest, highest]; nothing when the parameter is absent.
  std::optional<long> number(std::string_view name, long lowest, long highest) const;
  // As number, and required.
  long requiredNumber(std::string_view name, long lowest, long highest) const;
  // A required whole number that `valid` accepts; BadRequest otherwise, its
  // line ending in `rule` (as "sets are 1-6 and 10").
  long requiredNumberWhere(std::string_view name, const std::function<bool(long)>& valid,
                           const std::string& rule) const;

 private:
  std::vector<std::pair<std::string, std::string>> parameters_;
};

// Percent-encoding of a parameter value for a link.
std::string percentEncoded(std::string_view text);

}  // namespace bestiary::web
