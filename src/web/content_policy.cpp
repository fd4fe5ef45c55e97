#include "web/content_policy.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace bestiary::web {

std::string sha256Source(std::string_view text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  // Base64 of 32 bytes: 44 characters and the terminating zero.
  unsigned char base64[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
  EVP_EncodeBlock(base64, digest, SHA256_DIGEST_LENGTH);
  return "sha256-" + std::string(reinterpret_cast<const char*>(base64));
}

std::string contentSecurityPolicy(std::initializer_list<std::string_view> styles,
                                  std::initializer_list<std::string_view> scripts) {
  std::string policy = "default-src 'none'; style-src";
  for (const std::string_view style : styles) policy += " '" + sha256Source(style) + "'";
  policy += "; script-src";
  for (const std::string_view script : scripts) policy += " '" + sha256Source(script) + "'";
  return policy + "; form-action 'self'; base-uri 'none'; frame-ancestors 'none'";
}

}  // namespace bestiary::web
