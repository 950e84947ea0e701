#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// The whole file; nothing when there is no regular file at the path. A file that exists but cannot be
// read throws Exception naming it.
std::optional<std::vector<uint8_t>> TryReadFileBytes(const std::string& path);
// The same, and a missing file throws Exception naming it.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// A whole file mapped read-only: its pages are read from the file as they are touched and are the
// file's, which the system can drop again, not the process's own memory. Touched at random (an archive
// read entry by entry), so the system reads no pages ahead. Read into memory where mapping fails (an
// empty file).
class MappedFile {
public:
    // Nothing when there is no regular file at the path; a file that cannot be read throws as above.
    static std::shared_ptr<const MappedFile> TryOpen(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();
    std::span<const uint8_t> Bytes() const { return m_bytes; }
    // Hands the pages wholly inside the range back to the system: they leave this process's resident
    // memory and are read from the file again when next touched. Nothing for a file read into memory.
    void Release(std::span<const uint8_t> range) const;

private:
    MappedFile() = default;
    void* m_map = nullptr;
    size_t m_mapSize = 0;
    std::vector<uint8_t> m_read;
    std::span<const uint8_t> m_bytes;
};

}  // namespace Platform
