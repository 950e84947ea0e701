#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Cloud {

// Work and memory spent on one argon2id hash.
struct PasswordHashCost {
    uint64_t opsLimit;
    size_t memLimit;
    // The setting for sign-in on a device: about a tenth of a second, 64 MiB.
    static PasswordHashCost Interactive();
    // The lowest the algorithm allows; for tests only.
    static PasswordHashCost Minimum();
};

// argon2id password hashes in the self-describing text form (salt and cost inside the hash).
namespace PasswordHasher {
std::string Hash(std::string_view password, PasswordHashCost cost);
bool Verify(std::string_view hash, std::string_view password);
// True when the hash was made with another cost than the one asked for now.
bool NeedsRehash(std::string_view hash, PasswordHashCost cost);
}  // namespace PasswordHasher

}  // namespace Platform::Cloud
