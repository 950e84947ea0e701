/*
 * Decides when an automatic-play run ends and words the outcome. The caller feeds elapsed seconds
 * to WorkAgingSoak::Advance, which turns a logged error, a stall or the time limit into a final
 * state that Verdict describes. WorkAgingItemClock times the open item in seconds handed in the
 * same way. WorkAgingHangWatch measures real time on its own thread, because a frame that never
 * ends also stops the calls to Advance.
 */
#include "Base/Scenes/WorkAgingScene/Scripts/Run/WorkAgingSoak.h"
#include <algorithm>
#include <cstdio>
#include <utility>

namespace MyProject {

namespace {

const char* KindOption(WorkAgingSceneType type) {
    switch (type) {
        case WorkAgingSceneType::NEW: return "new";
        case WorkAgingSceneType::UPDATE: return "update";
        default: return "all";
    }
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f s", seconds);
    return text;
}

}  // namespace

WorkAgingSoak::WorkAgingSoak(WorkAgingTest::Settings settings, double stallSeconds) : m_settings(settings), m_stallSeconds(stallSeconds) {}

// Half the run's length in seconds, kept between the two limits: 1 minute gives 30, raised to 45;
// 2 minutes give 60; 5 minutes give 150, cut to 90.
double WorkAgingSoak::StallSecondsFor(double minutes) { return std::clamp(minutes * 60.0 / 2.0, SHORTEST_STALL_SECONDS, STALL_SECONDS); }

bool WorkAgingItemClock::Advance(double seconds, bool tapsFree) {
    m_seconds += seconds;
    // The time is kept while taps are blocked, so an item blocked from 28 s to 34 s is left at 34
    // s.
    if (!tapsFree || m_seconds < ITEM_SECONDS) return false;
    m_seconds = 0;
    return true;
}

void WorkAgingSoak::SetItem(std::string item) { m_item = std::move(item); }

void WorkAgingSoak::Progress() { m_sinceProgress = 0; }

void WorkAgingSoak::Error(const std::string& message) {
    std::lock_guard lock(m_errorMutex);
    // An empty m_firstError means that no error came, so an empty message needs a text of its own
    // to count.
    if (m_firstError.empty()) m_firstError = message.empty() ? "(an empty message)" : message;
}

WorkAgingSoak::State WorkAgingSoak::Advance(double seconds) {
    if (m_state != State::RUNNING) return m_state;
    m_elapsed += seconds;
    m_sinceProgress += seconds;
    {
        // Errors and stalls are checked before the time limit, so a run that meets both in one
        // step fails.
        std::lock_guard lock(m_errorMutex);
        if (!m_firstError.empty()) {
            m_reason = "error logged: " + m_firstError;
            return m_state = State::FAILED;
        }
    }
    if (m_sinceProgress >= m_stallSeconds) {
        m_reason = "stalled: no scene change and no answer for " + Seconds(m_sinceProgress);
        return m_state = State::FAILED;
    }
    if (m_elapsed >= m_settings.minutes * 60.0) m_state = State::PASSED;
    return m_state;
}

std::string WorkAgingSoak::ReplayCommand() const {
    char minutes[32];
    std::snprintf(minutes, sizeof(minutes), "%g", m_settings.minutes);
    return std::string("myproject --headless --aging=") + KindOption(m_settings.type) + " --aging-seed " + std::to_string(m_settings.seed) +
           " --aging-minutes " + minutes + " (on a fresh data folder, MYPROJECT_DATA_DIR)";
}

std::string WorkAgingSoak::Verdict() const {
    switch (m_state) {
        case State::PASSED: return "aging: passed, " + Seconds(m_elapsed) + ", seed " + std::to_string(m_settings.seed);
        case State::FAILED:
            return "aging: FAILED at " + m_item + " after " + Seconds(m_elapsed) + ", seed " + std::to_string(m_settings.seed) + ": " + m_reason +
                   "; replay with: " + ReplayCommand();
        case State::RUNNING: break;
    }
    return "aging: running at " + m_item;
}

std::string WorkAgingSoak::CrashLine() const {
    return "aging: CRASHED at " + m_item + ", seed " + std::to_string(m_settings.seed) + "; replay with: " + ReplayCommand() + "\n";
}

namespace {
int64_t Now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
}  // namespace

// m_thread is declared last, so the limit, the callback, the first beat and the mutex exist before
// Watch starts to use them.
WorkAgingHangWatch::WorkAgingHangWatch(double seconds, std::function<void()> onHang)
    : m_limit(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds))),
      m_onHang(std::move(onHang)),
      m_lastBeat(Now()),
      m_thread([this] { Watch(); }) {}

WorkAgingHangWatch::~WorkAgingHangWatch() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex so that Watch either sees the flag before it waits or is woken by
        // the notify; the join then ends the thread before the members go.
        m_isStopped = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void WorkAgingHangWatch::Beat() { m_lastBeat = Now(); }

void WorkAgingHangWatch::Watch() {
    std::unique_lock lock(m_mutex);
    while (!m_isStopped) {
        m_wake.wait_for(lock, std::chrono::milliseconds(100));
        if (m_isStopped) return;
        // A wake-up proves nothing by itself, so the age of the last beat is measured each time.
        if (std::chrono::nanoseconds(Now() - m_lastBeat.load()) < m_limit) continue;
        if (m_onHang) m_onHang();
        return;
    }
}

}  // namespace MyProject
