#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>
#include "Platform/Device/JsonLinesFile.h"

namespace Platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

// Usage events for an analytics back end.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Callable from any thread; never throws.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    void LogEvent(const std::string& name) { LogEvent(name, {}); }
};

// Writes each event as a JSON line {"time", "event", "params"} to a local file; nothing leaves the machine.
class JsonLinesAnalytics final : public IAnalytics {
public:
    explicit JsonLinesAnalytics(JsonLinesFile file = JsonLinesFile::InDataFolder("analytics.jsonl")) : m_file(std::move(file)) {}
    using IAnalytics::LogEvent;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    const JsonLinesFile& File() const { return m_file; }

private:
    JsonLinesFile m_file;
};

// The running engine's analytics. A bare engine's writes nowhere; the app's engine writes the data
// folder's file (see Application). With no engine, events are dropped.
namespace Analytics {
IAnalytics& Get();
// Empty puts the engine's default back. Throws InvalidOperationException with no engine.
void Set(std::shared_ptr<IAnalytics> service);
}  // namespace Analytics

}  // namespace Platform
