#include "Platform/Device/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#ifdef __linux__
#include <spawn.h>
#include <sys/wait.h>
#include <chrono>
#include <cstring>
#include <thread>
extern char** environ;
#endif
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/AppPaths.h"

namespace Platform::UrlOpener {
namespace {

EngineLocal<Opener> g_opener;  // the running engine's; empty: the system's

#ifdef __linux__
// SDL's opener reports success once it has forked, whether or not a browser ever starts. Here the
// desktop's opener is started and its answer awaited for a short while: not found or a failing exit
// is a failure; still running then, it has handed the page to a program that runs.
bool SystemOpen(const std::string& url) {
    constexpr auto kAnswerWait = std::chrono::milliseconds(1500);
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ); error != 0) {
        Log::Warning(std::string("The system could not open the address: no opener (") + std::strerror(error) + ")");
        return false;
    }
    const auto until = std::chrono::steady_clock::now() + kAnswerWait;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            Log::Warning("The system could not open the address: the opener failed (status " +
                         std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
            return false;
        }
        if (done < 0) return true;  // reaped elsewhere: it ran
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Still running: reaped when it ends, so it leaves no zombie behind.
    std::thread([child] {
        int ignored = 0;
        waitpid(child, &ignored, 0);
    }).detach();
    return true;
}
#else
bool SystemOpen(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(std::string("The system could not open the address: ") + SDL_GetError());
    return false;
}
#endif

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The scheme as written (lower-cased) or empty when there is none.
std::string SchemeOf(std::string_view url) {
    if (url.empty() || !IsAlpha(url[0])) return {};
    std::string scheme;
    for (char c : url) {
        if (c == ':') return scheme;
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return {};
}

}  // namespace

std::string AllowedScheme(std::string_view url) {
    // Blanks and control characters have no place in an address and could split it on its way out.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return {};
    }
    std::string scheme = SchemeOf(url);
    std::string_view rest = url.substr(std::min(url.size(), scheme.size() + 1));
    if (scheme == "http" || scheme == "https") {
        if (rest.size() < 3 || rest.substr(0, 2) != "//") return {};
        char first = rest[2];
        if (first == '/' || first == '?' || first == '#') return {};
        return scheme;
    }
    if (scheme == "mailto") return rest.empty() ? std::string() : scheme;
    return {};
}

bool IsAllowed(std::string_view url) { return !AllowedScheme(url).empty(); }

bool OpenURL(const std::string& url) {
    if (!IsAllowed(url)) {
        std::string scheme = SchemeOf(url);
        Log::Warning("Refused to open a disallowed or malformed address (scheme \"" + scheme + "\")");
        return false;
    }
    const Opener opener = g_opener.Get();
    return opener ? opener(url) : SystemOpen(url);
}

bool IsAppPage(std::string_view page) {
    constexpr std::string_view prefix = "docs/", suffix = ".html";
    if (page.size() <= prefix.size() + suffix.size() || !page.starts_with(prefix) || !page.ends_with(suffix)) return false;
    std::string_view name = page.substr(prefix.size(), page.size() - prefix.size() - suffix.size());
    return std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || IsDigit(c) || c == '-' || c == '_'; });
}

std::optional<std::filesystem::path> AppPageFile(std::string_view page, const std::filesystem::path& folder) {
    if (!IsAppPage(page)) {
        Log::Warning("Refused to open an app page whose name is not of the form docs/<name>.html");
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::path file = std::filesystem::absolute((folder.empty() ? AppPaths::ExecutableFolder() : folder) / page, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        Log::Warning("The app page " + std::string(page) + " is not installed");
        return std::nullopt;
    }
    return file;
}

bool OpenAppPage(std::string_view page, const std::filesystem::path& folder) {
    const std::optional<std::filesystem::path> file = AppPageFile(page, folder);
    if (!file) return false;
    const Opener opener = g_opener.Get();
    const std::string url = "file://" + file->generic_string();
    return opener ? opener(url) : SystemOpen(url);
}

Opener SetOpener(Opener opener) { return std::exchange(g_opener.Mutable(), std::move(opener)); }

}  // namespace Platform::UrlOpener
