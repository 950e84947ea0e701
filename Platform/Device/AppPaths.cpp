/*
 * Works out the data, cache and scratch folders and creates them when they are asked for. An
 * override set through the setters wins; otherwise the environment is read afresh and the Resolve
 * functions pick a path from it without creating anything. The chosen path then goes through
 * Ensure, which makes the folder. Overrides and the last folder made of each kind are shared under
 * one mutex.
 */
#include "Platform/Device/AppPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>
#include "Platform/Core/Log.h"
#include "Platform/Device/PrivateFiles.h"

namespace Platform::AppPaths {
namespace {

constexpr const char* kAppFolder = "myproject";

enum Kind { kData, kCache, kTemp, kKinds };

std::mutex g_mutex;
std::optional<std::filesystem::path> g_override[kKinds];
std::filesystem::path g_made[kKinds];  // last folder made, so each is created (or reported) once

// Copies the value at once, as getenv returns a pointer into the environment that a later change
// may overwrite.
std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

// Checks for emptiness again because an Environment may be filled by hand and not through Env().
bool Set(const std::optional<std::string>& v) { return v && !v->empty(); }

std::string HomeDir(const Environment& env) {
    if (Set(env.home)) return *env.home;
    // No HOME (a service or a stripped environment): ask the user database.
    std::vector<char> buffer(16384);
    passwd pw{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, so found is tested too. pw_dir points
    // into buffer; the returned string is a copy that outlives it.
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) return found->pw_dir;
    return {};
}

// Returns the path whether or not the folder could be made. A failure is recorded in g_made like a
// success, so it is warned about once and not tried again until the path changes or an override is
// set.
std::filesystem::path Ensure(Kind kind, std::filesystem::path path) {
    std::error_code ec;
    std::optional<std::filesystem::perms> wide;
    {
        std::lock_guard lock(g_mutex);
        if (g_made[kind] == path) return path;
        // A folder that was there may be one the user named, holding files of others: it and they stay as
        // they are. The app's own files are narrowed by their owners when they open them.
        wide = PrivateFiles::WiderThanOwnerOnly(path);
        // The mode check above has to come first: afterwards a folder that was already there could
        // not be told from one just made.
        ec = PrivateFiles::CreateFolders(path);
        g_made[kind] = path;
    }
    // Outside the lock: a log listener may ask for a folder itself.
    if (ec) Log::Warning("Could not create the folder " + path.string() + ": " + ec.message());
    if (wide) {
        // Four octal digits and the terminator fit: permissions rwxr-xr-x print as "0755".
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(*wide));
        Log::Info("The folder " + path.string() + " lets others in (mode " + mode +
                  "); the app keeps its own files there owner-only and leaves the folder and other files as they are.");
    }
    return path;
}

std::optional<std::filesystem::path> Override(Kind kind) {
    std::lock_guard lock(g_mutex);
    return g_override[kind];
}

void SetOverride(Kind kind, std::optional<std::filesystem::path> path) {
    std::lock_guard lock(g_mutex);
    g_override[kind] = std::move(path);
    // Forgetting the last folder makes the next request create it again, even if the path is the
    // same as before, such as after a test deleted it.
    g_made[kind].clear();
}

}  // namespace

Environment Environment::FromProcess() {
    return Environment{Env("MYPROJECT_DATA_DIR"), Env("XDG_DATA_HOME"), Env("XDG_CACHE_HOME"), Env("HOME")};
}

std::filesystem::path ResolveDataDir(const Environment& env) {
    if (Set(env.dataDir)) return *env.dataDir;
    if (Set(env.xdgData)) return std::filesystem::path(*env.xdgData) / kAppFolder;
    std::string home = HomeDir(env);
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    // The user id keeps users of a shared temp directory apart: user 1000 gets
    // "myproject-data-1000" there.
    return std::filesystem::temp_directory_path() / (std::string(kAppFolder) + "-data-" + std::to_string(getuid()));
}

std::filesystem::path ResolveCacheDir(const Environment& env) {
    if (Set(env.dataDir)) return std::filesystem::path(*env.dataDir) / "cache";
    if (Set(env.xdgCache)) return std::filesystem::path(*env.xdgCache) / kAppFolder;
    std::string home = HomeDir(env);
    if (!home.empty()) return std::filesystem::path(home) / ".cache" / kAppFolder;
    // Reached when neither a variable nor the user database gives a home, so the cache lands under
    // the data folder's own fallback.
    return ResolveDataDir(env) / "cache";
}

std::filesystem::path PersistentDataPath() {
    if (auto o = Override(kData)) return Ensure(kData, *o);
    return Ensure(kData, ResolveDataDir(Environment::FromProcess()));
}

std::filesystem::path TemporaryCachePath() {
    if (auto o = Override(kCache)) return Ensure(kCache, *o);
    // A fixed data folder (tests) keeps the cache beside it.
    if (Override(kData)) return Ensure(kCache, PersistentDataPath() / "cache");
    return Ensure(kCache, ResolveCacheDir(Environment::FromProcess()));
}

std::filesystem::path TemporaryPath() {
    if (auto o = Override(kTemp)) return Ensure(kTemp, *o);
    Environment env = Environment::FromProcess();
    // Override() has released the mutex by the time it returns. That matters here, as
    // PersistentDataPath() locks it again and std::mutex is not recursive.
    if (Override(kData) || Set(env.dataDir)) return Ensure(kTemp, PersistentDataPath() / "tmp");
    return Ensure(kTemp, std::filesystem::temp_directory_path() / (std::string(kAppFolder) + "-" + std::to_string(getuid())));
}

void SetPersistentDataPath(std::filesystem::path path) { SetOverride(kData, std::move(path)); }
void SetTemporaryCachePath(std::filesystem::path path) { SetOverride(kCache, std::move(path)); }
void SetTemporaryPath(std::filesystem::path path) { SetOverride(kTemp, std::move(path)); }

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The link names the program itself, so its last part is dropped: "/opt/app/run" gives
    // "/opt/app". The ec overload of current_path gives an empty path on failure instead of
    // throwing.
    return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

void Reset() {
    for (int k = 0; k < kKinds; ++k) SetOverride(static_cast<Kind>(k), std::nullopt);
}

}  // namespace Platform::AppPaths
