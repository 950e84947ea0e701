#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// Where the app keeps its files. Folders are made on first use; tests point them at a temporary folder.
namespace AppPaths {

// The environment the folders are worked out from (empty: not set).
struct Environment {
    std::optional<std::string> dataDir;   // MYPROJECT_DATA_DIR
    std::optional<std::string> xdgData;   // XDG_DATA_HOME
    std::optional<std::string> xdgCache;  // XDG_CACHE_HOME
    std::optional<std::string> home;      // HOME
    static Environment FromProcess();
};

// Pure rules, for the table in the tests. Empty values count as unset.
std::filesystem::path ResolveDataDir(const Environment& env);
std::filesystem::path ResolveCacheDir(const Environment& env);

// Persistent data: MYPROJECT_DATA_DIR, else $XDG_DATA_HOME/myproject, else ~/.local/share/myproject.
std::filesystem::path PersistentDataPath();
// Cache: under the data folder when MYPROJECT_DATA_DIR is set (tests stay inside it), else
// $XDG_CACHE_HOME/myproject, else ~/.cache/myproject.
std::filesystem::path TemporaryCachePath();
// Scratch files that may vanish between runs: under the data folder when MYPROJECT_DATA_DIR is set,
// else a per-user folder under the system temp directory.
std::filesystem::path TemporaryPath();

// The folder of the running program (the current folder when the system cannot say); built-in
// resources and pages sit next to it.
std::filesystem::path ExecutableFolder();

// Test seams: fix a folder (created on next use) or go back to the environment's answer.
void SetPersistentDataPath(std::filesystem::path path);
void SetTemporaryCachePath(std::filesystem::path path);
void SetTemporaryPath(std::filesystem::path path);
void Reset();

}  // namespace AppPaths

}  // namespace Platform
