/*
 * Draws random text and hashes tokens with libsodium, each of these calls passing one shared
 * start-up check first, which Wipe skips.
 */
#include "Platform/Cloud/Secrets.h"

#include <sodium.h>

#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud::Secrets {
namespace {
void EnsureInitialized() {
    // Runs once per process; sodium_init returns 1 when already started, so only negatives fail,
    // and a failure is remembered for later calls.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw CloudException(ErrorKind::Internal, "The cryptography library could not start.");
}
}  // namespace

std::string RandomId(size_t length) {
    EnsureInitialized();
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out(length, '\0');
    // The minus one leaves out the terminating NUL, so indexes run from 0 to 61.
    for (auto& c : out) c = kAlphabet[randombytes_uniform(sizeof(kAlphabet) - 1)];
    return out;
}

std::string RandomToken() {
    EnsureInitialized();
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    // 32 bytes give 43 characters plus the NUL, 44 in all.
    char text[sodium_base64_ENCODED_LEN(sizeof raw, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(text, sizeof text, raw, sizeof raw, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    sodium_memzero(raw, sizeof raw);
    std::string out(text);
    sodium_memzero(text, sizeof text);
    return out;
}

std::string TokenDigest(std::string_view token) {
    EnsureInitialized();
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

void Wipe(std::string& secret) {
    // Must precede clear(), which sets the size to 0.
    if (!secret.empty()) sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

}  // namespace Platform::Cloud::Secrets
