#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <string>
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"

namespace MyProject {

// What ends a soak and how it is told: the time limit passes (exit 0), an error is logged, or the run
// makes no progress (no scene change, no answer) for the stall limit (exit 1). Times are the run's own
// seconds, handed in by the caller. Errors may come from any thread.
class WorkAgingSoak {
public:
    enum class State { RUNNING, PASSED, FAILED };
    static constexpr double STALL_SECONDS = 90.0;
    // The least stall limit: above the 30 s an item may stay open (WorkAgingItemClock::ITEM_SECONDS), with
    // room for the scene change that ends it, so a healthy run never trips it.
    static constexpr double SHORTEST_STALL_SECONDS = 45.0;
    // The limit for a run of this length: at most half of it, so that even a short soak can see a stall,
    // within the two above.
    static double StallSecondsFor(double minutes);

    WorkAgingSoak(WorkAgingTest::Settings settings, double stallSeconds = STALL_SECONDS);

    // The item now open, named in a failure.
    void SetItem(std::string item);
    void Progress();
    void Error(const std::string& message);
    // Moves the run's clock on and says where the run stands; a failure or the end stays.
    State Advance(double seconds);
    State Current() const { return m_state; }
    // "aging: FAILED at work W-01 mission 3 after 12.3 s, seed 5: error logged: ...; replay with: ..."
    std::string Verdict() const;
    const std::string& Item() const { return m_item; }
    std::string ReplayCommand() const;
    // The line a crash writes before the process ends, prepared while the item opens.
    std::string CrashLine() const;

private:
    WorkAgingTest::Settings m_settings;
    double m_stallSeconds;
    double m_elapsed = 0;
    double m_sinceProgress = 0;
    State m_state = State::RUNNING;
    std::string m_item = "start-up";
    std::string m_reason;
    std::mutex m_errorMutex;
    std::string m_firstError;
};

// When the open item is left for the next: once it has been open ITEM_SECONDS of the run's time, counted
// while its feedback blocks taps too, at the first moment its taps are free.
class WorkAgingItemClock {
public:
    static constexpr double ITEM_SECONDS = 30.0;
    // A new item (a scene change).
    void Restart() { m_seconds = 0; }
    // Moves the item's clock on; true when it is to be left now, which restarts the clock.
    bool Advance(double seconds, bool tapsFree);

private:
    double m_seconds = 0;
};

// The stall the frame loop cannot see itself: a frame that never ends. A thread of its own calls onHang
// once when no Beat came for the given seconds; it stops when the watch goes.
class WorkAgingHangWatch {
public:
    WorkAgingHangWatch(double seconds, std::function<void()> onHang);
    ~WorkAgingHangWatch();
    WorkAgingHangWatch(const WorkAgingHangWatch&) = delete;
    WorkAgingHangWatch& operator=(const WorkAgingHangWatch&) = delete;

    void Beat();

private:
    void Watch();
    const std::chrono::nanoseconds m_limit;
    std::function<void()> m_onHang;
    std::atomic<int64_t> m_lastBeat;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_isStopped = false;
    std::thread m_thread;
};

}  // namespace MyProject
