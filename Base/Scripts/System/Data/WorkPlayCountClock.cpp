/*
 * Supplies the current moment and turns a moment into its day key. A replacement clock is stored
 * in a system of the current engine, and both reading and setting go through that one slot.
 */
#include "Base/Scripts/System/Data/WorkPlayCountClock.h"

#include <cstdio>
#include <ctime>
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {
// The running engine's.
struct NowHookSlot final : Platform::EngineSystem {
    std::function<WorkPlayCountClock::TimePoint()> value;
};
std::function<WorkPlayCountClock::TimePoint()>& NowHook() {
    std::function<WorkPlayCountClock::TimePoint()>& hook = Platform::Engine::Current().GetSystem<NowHookSlot>().value;
    return hook;
}
}  // namespace

WorkPlayCountClock::TimePoint WorkPlayCountClock::Now() { return NowHook() ? NowHook()() : std::chrono::system_clock::now(); }

std::string WorkPlayCountClock::ToDayKey(TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // Converts with the process's time zone, so one moment can fall on different days in different
    // zones.
    localtime_r(&seconds, &local);
    char key[48];
    // tm_year counts from 1900 and tm_mon from 0, so 124, 4, 3 becomes "2024-05-03".
    std::snprintf(key, sizeof key, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return key;
}

void WorkPlayCountClock::SetNowForTests(std::function<TimePoint()> now) { NowHook() = std::move(now); }

}  // namespace MyProject
