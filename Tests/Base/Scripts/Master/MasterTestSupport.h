#pragma once
// Shared by the master-table tests: the repository folders and a scope that points the built-in
// resources at a folder and puts the old root back.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"

namespace MasterTest {

namespace fs = std::filesystem;

inline fs::path RepoDir() { return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path(); }
inline std::string FixtureRoot() { return (RepoDir() / "Tests" / "Fixtures" / "Master").string(); }
inline std::string ShippedRoot() { return (RepoDir() / "Resources").string(); }

class RootScope {
public:
    explicit RootScope(const std::string& root) : m_old(Platform::Resources::Root()) { Platform::Resources::SetRoot(root); }
    ~RootScope() { Platform::Resources::SetRoot(m_old); }
    RootScope(const RootScope&) = delete;
    RootScope& operator=(const RootScope&) = delete;

private:
    std::string m_old;
};

// The error lines written to the engine log while it lives.
class ErrorLines {
public:
    ErrorLines() {
        Platform::Log::SetEcho(false);
        m_id = Platform::Log::Subscribe([this](const std::string& m, const std::string&, Platform::LogType t) {
            if (t == Platform::LogType::Error) lines.push_back(m);
        });
    }
    ~ErrorLines() {
        Platform::Log::Unsubscribe(m_id);
        Platform::Log::SetEcho(true);
    }
    std::vector<std::string> lines;

private:
    uint64_t m_id = 0;
};

}  // namespace MasterTest
