/*
 * Sends each message to stderr, if echo is on, and then to the subscribed listeners on the calling
 * thread. Managed messages pass a switch of their own first.
 */
#include "Platform/Diagnostics/Log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform::Log {
namespace {
// Guards the listener list and the id counter; the two flags are atomic and read without it.
std::mutex g_mutex;
std::vector<std::pair<uint64_t, Listener>> g_listeners;
uint64_t g_nextId = 0;
std::atomic<bool> g_managed{true};
std::atomic<bool> g_echo{true};

}  // namespace

const char* TypeName(LogType t) {
    switch (t) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "log";
        case LogType::Exception: return "exception";
    }
    return "log";
}

void Write(LogType type, const std::string& message, const std::string& stackTrace) {
    if (g_echo) std::fprintf(stderr, "[%s] %s\n", TypeName(type), message.c_str());
    std::vector<std::pair<uint64_t, Listener>> copy;
    {
        // Listeners run on a copy, outside the lock, so one may log, subscribe or unsubscribe
        // without deadlock. One removed meanwhile can still get this message.
        std::lock_guard lock(g_mutex);
        copy = g_listeners;
    }
    for (auto& [id, l] : copy) l(message, stackTrace, type);
}

void Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }

uint64_t Subscribe(Listener listener) {
    std::lock_guard lock(g_mutex);
    // Ids start at 1.
    g_listeners.emplace_back(++g_nextId, std::move(listener));
    return g_nextId;
}

void Unsubscribe(uint64_t id) {
    std::lock_guard lock(g_mutex);
    for (auto it = g_listeners.begin(); it != g_listeners.end(); ++it) {
        // Erasing invalidates the iterator, so the loop must end here; an unknown id changes
        // nothing.
        if (it->first == id) { g_listeners.erase(it); return; }
    }
}

void SetManagedLogEnabled(bool enabled) { g_managed = enabled; }
bool IsManagedLogEnabled() { return g_managed; }
void Managed(LogType type, const std::string& message) {
    if (g_managed) Write(type, message);
}
void SetEcho(bool echo) { g_echo = echo; }

}  // namespace Platform::Log
