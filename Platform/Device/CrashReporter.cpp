#include "Platform/Device/CrashReporter.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"

namespace Platform {
namespace {

std::mutex g_serviceMutex;  // the first use may come from any thread
std::shared_ptr<ICrashReporter> g_service;

std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

nlohmann::json Line(const char* kind) { return {{"time", JsonLinesFile::UtcTimestamp()}, {"kind", kind}}; }

}  // namespace

// Lines are made under the lock and written outside it: a failed write logs, and a log listener may
// report here again.
void JsonLinesCrashReporter::Write(const std::string& line) { m_file.Append(line); }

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
        j["userId"] = m_userId ? nlohmann::json(*m_userId) : nlohmann::json(nullptr);
        j["log"] = m_breadcrumbs;
        text = Dump(j);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("Could not record a crash report: ") + e.what());
        return;
    }
    Write(text);
}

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
    std::lock_guard lock(g_serviceMutex);
    if (!g_service) g_service = std::make_shared<JsonLinesCrashReporter>();
    return *g_service;
}
void Set(std::shared_ptr<ICrashReporter> service) {
    std::lock_guard lock(g_serviceMutex);
    g_service = std::move(service);
}
}  // namespace CrashReporter

}  // namespace Platform
