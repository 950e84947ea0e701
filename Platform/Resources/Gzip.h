#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reading gzip data (RFC 1952). Concatenated members read as one stream, as gunzip does.
// Damaged data (bad header, broken deflate data, wrong checksum or length, truncation, bytes after the
// last member) throws InvalidDataException naming the source; nothing partial is returned.
namespace Platform::Gzip {

// True when the bytes start with the gzip signature.
bool HasGzipSignature(std::span<const uint8_t> data);

std::vector<uint8_t> Decompress(std::span<const uint8_t> data, std::string_view sourceName);
// The whole content as UTF-8 text; a byte-order mark picks the encoding and is dropped.
std::string DecompressText(std::span<const uint8_t> data, std::string_view sourceName);

// The same from a file; a missing or unreadable file throws Exception naming it.
std::vector<uint8_t> DecompressFile(const std::string& path);
std::string DecompressFileText(const std::string& path);

}  // namespace Platform::Gzip
