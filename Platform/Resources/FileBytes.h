#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The whole file; nothing when there is no regular file at the path. A file that exists but cannot be
// read throws Exception naming it.
std::optional<std::vector<uint8_t>> TryReadFileBytes(const std::string& path);
// The same, and a missing file throws Exception naming it.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

}  // namespace Platform
