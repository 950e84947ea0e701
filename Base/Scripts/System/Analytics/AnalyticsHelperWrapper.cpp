/*
 * Forwards usage events to the platform's analytics at once, a bare name with no parameters and a
 * value under the single parameter "id".
 */
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Platform/Device/Analytics.h"

namespace MyProject {

void AnalyticsHelperWrapper::LogEventWithLog(const std::string& name) { Platform::Analytics::Get().LogEvent(name, {}); }

void AnalyticsHelperWrapper::LogEventWithLog(const std::string& name, const std::string& parameterValue) {
    Platform::Analytics::Get().LogEvent(name, {Platform::AnalyticsParameter{"id", parameterValue}});
}

}  // namespace MyProject
