#include "Platform/Device/Analytics.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"

namespace Platform {
namespace {
std::mutex g_serviceMutex;  // the first use may come from any thread
std::shared_ptr<IAnalytics> g_service;
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    try {
        nlohmann::json params = nlohmann::json::object();
        for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
        nlohmann::json line = {{"time", JsonLinesFile::UtcTimestamp()}, {"event", name}, {"params", std::move(params)}};
        // Bad UTF-8 in a value must not cost the event.
        m_file.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Could not record the analytics event: ") + e.what());
    }
}

namespace Analytics {
IAnalytics& Get() {
    std::lock_guard lock(g_serviceMutex);
    if (!g_service) g_service = std::make_shared<JsonLinesAnalytics>();
    return *g_service;
}
void Set(std::shared_ptr<IAnalytics> service) {
    std::lock_guard lock(g_serviceMutex);
    g_service = std::move(service);
}
}  // namespace Analytics

}  // namespace Platform
