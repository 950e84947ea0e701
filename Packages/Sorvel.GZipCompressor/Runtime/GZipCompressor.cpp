/*
 * Hands the bytes and the source name to Platform::Gzip and returns its text unchanged.
 */
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"

#include "Platform/Resources/Gzip.h"

namespace Sorvel {

std::string GZipCompressor::Decompress(std::span<const uint8_t> bytes, std::string_view sourceName) {
    return Platform::Gzip::DecompressText(bytes, sourceName);
}

}  // namespace Sorvel
