#pragma once
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include "Platform/Device/JsonLinesFile.h"

namespace Platform {

// Context for crash reports (keys, user id, breadcrumbs) and non-fatal reports.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    // All callable from any thread; never throw.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // A breadcrumb that goes with the next report.
    virtual void Log(const std::string& message) = 0;
    // A non-fatal report carrying the current keys, user id and recent breadcrumbs.
    virtual void RecordException(const std::string& message) = 0;

    // Whether calls are collected (written out); on until switched off. The app's cloud start-up switches
    // it on. A reporter that writes nothing anyway may ignore it.
    void SetCollectionEnabled(bool enabled) { m_isCollectionEnabled.store(enabled); }
    bool IsCollectionEnabled() const { return m_isCollectionEnabled.load(); }

private:
    std::atomic<bool> m_isCollectionEnabled{true};
};

// Writes everything as JSON lines to a local file, one line per call, each with "time" and "kind"
// ("key", "user", "log", "exception"); a report line also carries "keys", "userId" and "log". With
// collection off it keeps the context and writes no line.
class JsonLinesCrashReporter final : public ICrashReporter {
public:
    static constexpr size_t kBreadcrumbs = 64;

    explicit JsonLinesCrashReporter(JsonLinesFile file = JsonLinesFile::InDataFolder("crash-report.jsonl")) : m_file(std::move(file)) {}

    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void Log(const std::string& message) override;
    void RecordException(const std::string& message) override;

    std::map<std::string, std::string> CustomKeys() const;
    std::optional<std::string> UserId() const;
    const JsonLinesFile& File() const { return m_file; }

private:
    void Write(const std::string& line);
    JsonLinesFile m_file;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_keys;
    std::optional<std::string> m_userId;
    std::deque<std::string> m_breadcrumbs;
};

// The running engine's crash reporter. A bare engine's keeps its context in memory and writes nowhere;
// the app's engine writes the data folder's file (see Application). With no engine, only a report
// itself is shown (on stderr) and the context is dropped.
namespace CrashReporter {
ICrashReporter& Get();
// Empty puts the engine's default back. Throws InvalidOperationException with no engine.
void Set(std::shared_ptr<ICrashReporter> service);
}  // namespace CrashReporter

}  // namespace Platform
