#include "Platform/Device/CrashReporter.h"

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Core/Service.h"

namespace Platform {
namespace {

// The default for an engine that was given no reporter: it keeps context as usual, but its file
// has an empty path, so Append drops the lines.
std::shared_ptr<ICrashReporter> Unwritten() { return std::make_shared<JsonLinesCrashReporter>(JsonLinesFile::Nowhere()); }
using Slot = ServiceSlot<ICrashReporter, &Unwritten>;

// Before the engine and after it: nothing to keep the context in, so only the report itself is shown,
// on stderr (not the log, whose listeners may report here again).
class NoEngineCrashReporter final : public ICrashReporter {
public:
    void SetCustomKey(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void Log(const std::string&) override {}
    void RecordException(const std::string& message) override { std::fprintf(stderr, "Non-fatal report: %s\n", message.c_str()); }
};

// The indent of -1 keeps the record on one line, and line breaks inside strings are escaped. Bytes
// that are not valid UTF-8 are replaced, where the default handler would throw and lose the
// record.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

nlohmann::json Line(const char* kind) { return {{"time", JsonLinesFile::UtcTimestamp()}, {"kind", kind}}; }

}  // namespace

// Lines are made under the lock and written outside it: a failed write logs, and a log listener may
// report here again.
void JsonLinesCrashReporter::Write(const std::string& line) {
    // Collection is tested here, after the context was updated, so a report made once it is
    // switched on still carries keys set while it was off.
    if (IsCollectionEnabled()) m_file.Append(line);
}

void JsonLinesCrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    std::string text;
    try {
        std::lock_guard lock(m_mutex);
        m_keys[key] = value;
        nlohmann::json j = Line("key");
        j["key"] = key;
        j["value"] = value;
        text = Dump(j);
    } catch (const std::exception& e) {
        // The lock ended with the try block, so this warning is logged with the mutex free. Plain
        // Log would name the member function here, hence the full name.
        Platform::Log::Warning(std::string("Could not record a crash-report key: ") + e.what());
        return;
    }
    Write(text);
}

void JsonLinesCrashReporter::SetUserId(const std::string& id) {
    std::string text;
    try {
        std::lock_guard lock(m_mutex);
        m_userId = id;
        nlohmann::json j = Line("user");
        j["id"] = id;
        text = Dump(j);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("Could not record the crash-report user: ") + e.what());
        return;
    }
    Write(text);
}

void JsonLinesCrashReporter::Log(const std::string& message) {
    std::string text;
    try {
        std::lock_guard lock(m_mutex);
        // Oldest entries go first: with kBreadcrumbs at 64, the 65th message pushes out the first.
        m_breadcrumbs.push_back(message);
        while (m_breadcrumbs.size() > kBreadcrumbs) m_breadcrumbs.pop_front();
        nlohmann::json j = Line("log");
        j["message"] = message;
        text = Dump(j);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("Could not record a crash-report message: ") + e.what());
        return;
    }
    Write(text);
}

void JsonLinesCrashReporter::RecordException(const std::string& message) {
    std::string text;
    try {
        std::lock_guard lock(m_mutex);
        nlohmann::json j = Line("exception");
        j["message"] = message;
        j["keys"] = m_keys;
        // JSON null marks a user id that was never set, as distinct from one set to an empty
        // string.
        j["userId"] = m_userId ? nlohmann::json(*m_userId) : nlohmann::json(nullptr);
        // The breadcrumbs are copied and not cleared, so two reports in a row both carry them.
        j["log"] = m_breadcrumbs;
        text = Dump(j);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("Could not record a crash report: ") + e.what());
        return;
    }
    Write(text);
}

// Returns a copy, since a reference could be read while another thread changes the map.
std::map<std::string, std::string> JsonLinesCrashReporter::CustomKeys() const {
    std::lock_guard lock(m_mutex);
    return m_keys;
}

std::optional<std::string> JsonLinesCrashReporter::UserId() const {
    std::lock_guard lock(m_mutex);
    return m_userId;
}

namespace CrashReporter {
ICrashReporter& Get() {
    static NoEngineCrashReporter noEngine;  // keeps nothing
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<Slot>().Get() : noEngine;
}
void Set(std::shared_ptr<ICrashReporter> service) { Engine::Current().GetSystem<Slot>().Set(std::move(service)); }
}  // namespace CrashReporter

}  // namespace Platform
