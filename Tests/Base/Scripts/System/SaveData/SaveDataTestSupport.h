/*
 * Gives tests a throwaway data folder, byte-exact file access and a list of logged warnings.
 * DataFolder and WarningLog change settings shared by the whole process in their constructors and
 * restore them in their destructors, so the code under test must run while they are in scope.
 */
#pragma once
#include "Support/TempFolder.h"
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>
#include "Platform/Core/Log.h"
#include "Platform/Device/AppPaths.h"

namespace MyProject::SaveDataTest {

// A fresh data folder for the scope, removed with everything in it at the end.
class DataFolder {
public:
    DataFolder() { Platform::AppPaths::SetPersistentDataPath(m_folder.Path()); }
    // The body of a destructor runs before members are destroyed, so the path is reset while the
    // folder still exists.
    ~DataFolder() { Platform::AppPaths::Reset(); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& Path() const { return m_folder.Path(); }
    std::filesystem::path File(const std::string& name) const { return m_folder.Path() / name; }

private:
    TestSupport::TempFolder m_folder{"myproject-save"};
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces earlier content; the temporary stream closes at the end of the statement, so ReadBytes
// can follow directly.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Collects warnings of the engine's log (any thread) for the scope.
class WarningLog {
public:
    WarningLog() {
        Platform::Log::SetEcho(false);
        m_id = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type != Platform::LogType::Warning) return;
            std::lock_guard lock(m_mutex);
            m_lines.push_back(message);
        });
    }
    ~WarningLog() {
        // The callback captures this, so it is detached before the mutex and the list go.
        Platform::Log::Unsubscribe(m_id);
        Platform::Log::SetEcho(true);
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    uint64_t m_id = 0;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace MyProject::SaveDataTest
