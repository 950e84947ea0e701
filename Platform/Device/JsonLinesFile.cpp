/*
 * Appends records to a text file, one per line, and reads them back. Path() settles where the file
 * is at each call, and an empty path means that nothing is stored. Append opens, repairs a torn
 * ending, writes and closes every time, so no descriptor is held between calls.
 */
#include "Platform/Device/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include "Platform/Core/Log.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Device/PrivateFiles.h"

namespace Platform {

JsonLinesFile JsonLinesFile::InDataFolder(std::string fileName) { return JsonLinesFile(std::move(fileName), true); }
JsonLinesFile JsonLinesFile::At(std::filesystem::path file) { return JsonLinesFile(std::move(file), false); }

std::filesystem::path JsonLinesFile::Path() const { return m_inDataFolder ? AppPaths::PersistentDataPath() / m_file : m_file; }

bool JsonLinesFile::Append(const std::string& jsonLine) const {
    std::filesystem::path file = Path();
    // Nowhere() counts as success, so callers need no special case for it.
    if (file.empty()) return true;
    if (file.has_parent_path()) PrivateFiles::CreateFolders(file.parent_path());
    // The line break is joined on here so that record and break go out in the same write.
    std::string line = jsonLine + "\n";
    // Read access is needed for the pread below; O_APPEND puts the write at the end of the file
    // whatever was read.
    int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Warning("Could not open " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    // A record file an earlier build left readable by others.
    PrivateFiles::MakeOwnerOnly(fd);
    // A crash in the middle of a write leaves a torn last line; the next record starts on a line of its own.
    struct stat info {};
    // Starting from a line break means an empty file, or one whose last byte cannot be read, gets
    // no extra break.
    char last = '\n';
    // Example: a file holding {"a":1}, a break and the torn {"b" has 12 bytes. The byte at offset
    // 11 is a quote, so the new record gets a break in front.
    if (::fstat(fd, &info) == 0 && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') {
        line.insert(line.begin(), '\n');
    }
    ssize_t written = ::write(fd, line.data(), line.size());
    // Kept before close can change it; it is used only when write returned a negative value.
    int error = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(line.size())) {
        Log::Warning("Could not append to " + file.string() + ": " + (written < 0 ? std::strerror(error) : "short write"));
        return false;
    }
    return true;
}

void JsonLinesFile::MakeOwnerOnly() const {
    if (const std::filesystem::path file = Path(); !file.empty()) PrivateFiles::MakeOwnerOnly(file);
}

// Blank lines are skipped, but a torn line is returned as it stands, so a caller that parses must
// expect one. A missing file fails the stream and the loop never runs.
std::vector<std::string> JsonLinesFile::ReadLines() const {
    std::vector<std::string> lines;
    if (Path().empty()) return lines;
    std::ifstream in(Path());
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::string JsonLinesFile::UtcTimestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    // The remainder is the part within the second: 1714564800123 ms gives 123, and a remainder of
    // 7 is printed as ".007Z".
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[40];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", buffer, ms);
    return out;
}

}  // namespace Platform
