#include "Base/Scripts/System/Data/WorkPlayCountClock.h"

#include <cstdio>
#include <ctime>

namespace MyProject {

namespace {
std::function<WorkPlayCountClock::TimePoint()>& NowHook() {
    static std::function<WorkPlayCountClock::TimePoint()> hook;
    return hook;
}
}  // namespace

WorkPlayCountClock::TimePoint WorkPlayCountClock::Now() { return NowHook() ? NowHook()() : std::chrono::system_clock::now(); }

std::string WorkPlayCountClock::ToDayKey(TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    char key[48];
    std::snprintf(key, sizeof key, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return key;
}

void WorkPlayCountClock::SetNowForTests(std::function<TimePoint()> now) { NowHook() = std::move(now); }

}  // namespace MyProject
