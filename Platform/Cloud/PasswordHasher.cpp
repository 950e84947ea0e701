/*
 * Wraps libsodium's password hashing: making a hash, checking a password against one, and telling
 * whether a stored hash should be renewed. These three functions start the library before using
 * it.
 */
#include "Platform/Cloud/PasswordHasher.h"

#include <sodium.h>

#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud {
namespace {
void EnsureSodium() {
    // Runs once, even with several threads; a failed start is remembered and throws on later calls
    // too. sodium_init gives 1 when already started, hence >= 0.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw CloudException(ErrorKind::Internal, "The cryptography library could not start.");
}
}  // namespace

PasswordHashCost PasswordHashCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashCost PasswordHashCost::Minimum() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

namespace PasswordHasher {

std::string Hash(std::string_view password, PasswordHashCost cost) {
    EnsureSodium();
    char out[crypto_pwhash_STRBYTES];
    // A fresh salt goes into each hash, so equal passwords give different texts; compare with
    // Verify, not ==.
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), cost.opsLimit, cost.memLimit, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw CloudException(ErrorKind::Internal, "Password hashing ran out of memory.");
    }
    return std::string(out);
}

bool Verify(std::string_view hash, std::string_view password) {
    EnsureSodium();
    std::string h(hash);  // the library reads a terminated string
    return crypto_pwhash_str_verify(h.c_str(), password.data(), password.size()) == 0;
}

bool NeedsRehash(std::string_view hash, PasswordHashCost cost) {
    EnsureSodium();
    std::string h(hash);
    // Text that is not a valid hash gives -1 and so also counts as needing a rehash.
    return crypto_pwhash_str_needs_rehash(h.c_str(), cost.opsLimit, cost.memLimit) != 0;
}

}  // namespace PasswordHasher
}  // namespace Platform::Cloud
