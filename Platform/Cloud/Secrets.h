#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Cloud {

// Random ids and single-use tokens from the system's secure random source, and the digest under which a
// token is stored (the token itself is never kept).
namespace Secrets {
// Letters and digits, uniformly drawn.
std::string RandomId(size_t length);
// 256 random bits as URL-safe text, for links in mails.
std::string RandomToken();
// 32-byte digest of a token, as raw bytes.
std::string TokenDigest(std::string_view token);
// Overwrites a secret held in memory before it is released.
void Wipe(std::string& secret);
}  // namespace Secrets

}  // namespace Platform::Cloud
