#pragma once
#include "Support/TempFolder.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Device/AppPaths.h"

namespace DeviceTest {

// A fresh folder under the system temp directory, removed at the end.
class TempFolder : public TestSupport::TempFolder {
public:
    TempFolder() : TestSupport::TempFolder("device-test") {}
};

// Points the app's data folder at a temporary folder for the scope.
class DataFolder {
public:
    DataFolder() { Platform::AppPaths::SetPersistentDataPath(m_temp.Path() / "data"); }
    ~DataFolder() { Platform::AppPaths::Reset(); }
    std::filesystem::path Path() const { return m_temp.Path() / "data"; }

private:
    TempFolder m_temp;
};

// Collects what reaches the engine log stream while it lives (and keeps stderr quiet).
class LogCapture {
public:
    struct Entry {
        std::string message;
        Platform::LogType type;
    };
    LogCapture() {
        Platform::Log::SetEcho(false);
        m_id = Platform::Log::Subscribe([this](const std::string& m, const std::string&, Platform::LogType t) {
            std::lock_guard lock(m_mutex);
            m_entries.push_back({m, t});
        });
    }
    ~LogCapture() {
        Platform::Log::Unsubscribe(m_id);
        Platform::Log::SetEcho(true);
    }
    std::vector<Entry> Entries() const {
        std::lock_guard lock(m_mutex);
        return m_entries;
    }
    // Messages of a type that contain the text.
    int Count(Platform::LogType type, const std::string& text = {}) const {
        int n = 0;
        for (const auto& e : Entries()) n += e.type == type && e.message.find(text) != std::string::npos;
        return n;
    }
    std::string All() const {
        std::string all;
        for (const auto& e : Entries()) all += e.message + "\n";
        return all;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    uint64_t m_id = 0;
};

// Sets (or unsets) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old) setenv(m_name.c_str(), m_old->c_str(), 1);
        else unsetenv(m_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace DeviceTest
