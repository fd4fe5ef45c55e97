/*
 * Lets whole web answers be kept under a budget of bytes, by giving KeptValues the memoryOf it
 * needs.
 */
#pragma once

#include <cstddef>

#include "web/kept_values.h"
#include "web/web_exchange.h"

namespace bestiary::web {

// Answers kept whole, for addresses whose answer never changes.
using KeptAnswers = KeptValues<WebResponse>;

inline std::size_t memoryOf(const WebResponse& response) {
  // sizeof does not evaluate front(), so an answer without headers is no problem here.
  std::size_t bytes = sizeof(WebResponse) + heapBytesOf(response.contentType) + heapBytesOf(response.body) +
                      response.headers.capacity() * sizeof(response.headers.front());
  for (const auto& [name, value] : response.headers) bytes += heapBytesOf(name) + heapBytesOf(value);
  return bytes;
}

}  // namespace bestiary::web
