/*
 * Reads whole files in two ways: copied into a vector, or mapped read-only and seen through a
 * span. Both give an empty result when the path has no regular file and throw when an existing one
 * cannot be opened. MappedFile falls back to the vector way when there is no mapping, and a null
 * m_map marks that case for Release and the destructor.
 */
#include "Platform/Resources/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include "Platform/Core/Exceptions.h"

namespace Platform {

std::optional<std::vector<uint8_t>> TryReadFileBytes(const std::string& path) {
    std::error_code ec;
    // With the error code overload, a folder or a path whose status cannot be read also counts as
    // no file, without a throw.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) throw Exception("Cannot open '" + path + "': " + std::strerror(errno));
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(std::filesystem::file_size(path, ec)));
    uint8_t chunk[64 * 1024];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    // fread returns 0 both at the end and on an error; only ferror tells a complete file from a
    // cut one.
    if (std::ferror(f.get())) throw Exception("Cannot read '" + path + "'");
    return bytes;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    auto bytes = TryReadFileBytes(path);
    if (!bytes) throw Exception("File not found: '" + path + "'");
    return std::move(*bytes);
}

std::shared_ptr<const MappedFile> MappedFile::TryOpen(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    // The constructor is private, so make_shared cannot be used.
    std::shared_ptr<MappedFile> file(new MappedFile());
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Exception("Cannot open '" + path + "': " + std::strerror(errno));
    struct stat st{};
    // mmap refuses a length of zero, so an empty file takes the fallback below.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        // The mapping outlives the descriptor, which is closed below in either case.
        void* map = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            ::madvise(map, static_cast<size_t>(st.st_size), MADV_RANDOM);
            file->m_map = map;
            file->m_mapSize = static_cast<size_t>(st.st_size);
            file->m_bytes = {static_cast<const uint8_t*>(map), file->m_mapSize};
        }
    }
    ::close(fd);
    if (!file->m_map) {
        file->m_read = ReadFileBytes(path);
        // Taken after m_read is filled, since a vector that grows would leave the span dangling.
        file->m_bytes = file->m_read;
    }
    return file;
}

void MappedFile::Release(std::span<const uint8_t> range) const {
    if (!m_map || range.empty()) return;
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto base = reinterpret_cast<uintptr_t>(m_map);
    const auto begin = reinterpret_cast<uintptr_t>(range.data());
    const auto end = begin + range.size();
    // A range not wholly inside this mapping is ignored.
    if (begin < base || end > base + m_mapSize) return;
    // Whole pages only, so the bytes of a neighbour that shares an end page stay where they are.
    const uintptr_t first = (begin + page - 1) / page * page;
    // With 4096-byte pages, offsets 1000 to 10000 give 4096 to 8192, one page. Offsets 100 to 4000
    // give first 4096 and last 0, so nothing is released.
    const uintptr_t last = end / page * page;
    if (first < last) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

// Ends every span taken from Bytes(), so holders must keep the MappedFile alive.
MappedFile::~MappedFile() {
    if (m_map) ::munmap(m_map, m_mapSize);
}

}  // namespace Platform
