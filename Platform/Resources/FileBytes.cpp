#include "Platform/Resources/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include "Platform/Core/Exceptions.h"

namespace Platform {

std::optional<std::vector<uint8_t>> TryReadFileBytes(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) throw Exception("Cannot open '" + path + "': " + std::strerror(errno));
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(std::filesystem::file_size(path, ec)));
    uint8_t chunk[64 * 1024];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    if (std::ferror(f.get())) throw Exception("Cannot read '" + path + "'");
    return bytes;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    auto bytes = TryReadFileBytes(path);
    if (!bytes) throw Exception("File not found: '" + path + "'");
    return std::move(*bytes);
}

}  // namespace Platform
