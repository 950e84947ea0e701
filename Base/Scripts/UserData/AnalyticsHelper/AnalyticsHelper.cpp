/*
 * Sends named events with typed parameters to the platform's analytics. LogEvent unwraps each
 * value into the platform's parameter type, and the mission and stage events all go through
 * LogWithId, so they share one parameter layout.
 */
#include "Base/Scripts/UserData/AnalyticsHelper/AnalyticsHelper.h"

#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The first match wins, so of two names with the same value the one listed first is logged.
// Without a table or a match the number is used: 7 gives the text 7.
std::string AnalyticsValue::EnumText(const Platform::EnumNames* names, int64_t value) {
    if (names)
        for (size_t i = 0; i < names->count; ++i)
            if (names->items[i].value == value) return names->items[i].name;
    return std::to_string(value);
}

void AnalyticsHelper::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    std::vector<Platform::AnalyticsParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& [name, value] : parameters) typed.push_back({name, value.Value()});
    Platform::Analytics::Get().LogEvent(eventName, typed);
}

namespace {

// Joins both parts into one text parameter: id abc and number 3 give abc-3. Neither part is
// checked, so an empty id gives -3.
void LogWithId(const char* eventName, const std::string& id, int32_t number) {
    AnalyticsHelper::LogEvent(eventName, {{"id", id + "-" + std::to_string(number)}});
}

}  // namespace

void AnalyticsHelper::LogStartSelectionWorkMission(const std::string& workId, int32_t missionNumber) {
    LogWithId("start_selection_work_mission", workId, missionNumber);
}
void AnalyticsHelper::LogCompleteSelectionWorkMission(const std::string& workId, int32_t missionNumber) {
    LogWithId("complete_selection_work_mission", workId, missionNumber);
}
void AnalyticsHelper::LogStartThemeWorkStage(const std::string& themeWorkId, int32_t stageNumber) {
    LogWithId("start_theme_work_stage", themeWorkId, stageNumber);
}
void AnalyticsHelper::LogCompleteThemeWorkStage(const std::string& themeWorkId, int32_t stageNumber) {
    LogWithId("complete_theme_work_stage", themeWorkId, stageNumber);
}

}  // namespace MyProject
