/*
 * Routes usage events to the running engine's analytics service and formats them as JSON lines.
 * The service sits in an engine slot that falls back to a writer with no destination until Set
 * supplies another; without an engine, Get returns a shared object that ignores events.
 */
#include "Platform/Device/Analytics.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Core/Service.h"

namespace Platform {
namespace {
std::shared_ptr<IAnalytics> Unwritten() { return std::make_shared<JsonLinesAnalytics>(JsonLinesFile::Nowhere()); }
using Slot = ServiceSlot<IAnalytics, &Unwritten>;

class NoEngineAnalytics final : public IAnalytics {
public:
    using IAnalytics::LogEvent;
    // The using line above keeps the one-argument LogEvent visible, which this override would
    // otherwise hide.
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
};
}  // namespace

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    try {
        // Starting from an explicit object makes an event without parameters write {} instead of
        // null.
        nlohmann::json params = nlohmann::json::object();
        // When two parameters share a name, the later value replaces the earlier.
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
    static NoEngineAnalytics noEngine;  // keeps nothing
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<Slot>().Get() : noEngine;
}
void Set(std::shared_ptr<IAnalytics> service) { Engine::Current().GetSystem<Slot>().Set(std::move(service)); }
}  // namespace Analytics

}  // namespace Platform
