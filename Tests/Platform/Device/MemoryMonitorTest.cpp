/*
 * Follows memory figures from text to alarm: ParseMeminfo reads them, ClassifyMemoryUsage turns
 * the available share into a level, and MemoryMonitor polls a reader as the engine steps and
 * raises events. A scripted reader replaces the real one so that the sequence of levels is exact.
 */
#include <gtest/gtest.h>

#include <vector>
#include "Platform/Core/Engine.h"
#include "Platform/Device/MemoryMonitor.h"

using namespace Platform;

namespace {
MemoryReading Reading(int64_t available, int64_t total) {
    MemoryReading r;
    r.availableBytes = available;
    r.totalBytes = total;
    return r;
}
}  // namespace

TEST(MemoryMonitor, LevelFollowsTheShareStillAvailable) {
    struct Case {
        int64_t available, total;
        MemoryUsage level;
    };
    // The pairs sit on both sides of each limit: 50 of 100 is still Low and 49 Medium, 25 Medium
    // and 24 High, 10 High and 9 Critical. A total of zero or a negative amount gives Unknown
    // rather than a level.
    for (const Case& c : {Case{80, 100, MemoryUsage::Low}, Case{50, 100, MemoryUsage::Low}, Case{49, 100, MemoryUsage::Medium},
                          Case{25, 100, MemoryUsage::Medium}, Case{24, 100, MemoryUsage::High}, Case{10, 100, MemoryUsage::High},
                          Case{9, 100, MemoryUsage::Critical}, Case{0, 100, MemoryUsage::Critical},
                          Case{10, 0, MemoryUsage::Unknown}, Case{-1, 100, MemoryUsage::Unknown}}) {
        EXPECT_EQ(ClassifyMemoryUsage(Reading(c.available, c.total)), c.level) << c.available << "/" << c.total;
    }
}

TEST(MemoryMonitor, ReadsMeminfo) {
    auto r = ParseMeminfo("MemTotal:       16000 kB\nMemFree:  100 kB\nMemAvailable:    4000 kB\n");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->totalBytes, 16000 * 1024);
    EXPECT_EQ(r->availableBytes, 4000 * 1024);
    // MemAvailable is required; a total alone gives no reading.
    EXPECT_FALSE(ParseMeminfo("MemTotal: 16000 kB\n").has_value());
    MemoryReading now = ReadMemory();
    EXPECT_GT(now.totalBytes, 0);
    EXPECT_GT(now.processBytes, 0);
}

TEST(MemoryMonitor, ReportsChangesOnlyAndRaisesLowMemoryAtCritical) {
    Engine engine;
    auto& monitor = MemoryMonitor::Get();
    std::vector<MemoryReading> script = {Reading(80, 100), Reading(70, 100), Reading(5, 100), Reading(4, 100), Reading(60, 100)};
    size_t next = 0;
    // Once the script runs out, the last reading repeats, while next goes on counting the calls.
    monitor.SetReader([&] { return script[std::min(next++, script.size() - 1)]; });
    monitor.SetInterval(2);
    std::vector<MemoryUsage> seen;
    int lowMemory = 0;
    monitor.memoryUsageChanged.Subscribe([&](MemoryUsage u) { seen.push_back(u); });
    engine.lowMemory.Subscribe([&] { ++lowMemory; });

    engine.Step(1);
    EXPECT_EQ(next, 0u);  // not yet a full interval
    // With the first step this makes 10, which is five intervals of 2, so one long step has to
    // catch up on the intervals it covers.
    engine.Step(9);
    EXPECT_EQ(next, 5u);
    // 80 and 70 are both Low and 5 and 4 both Critical, so five readings give three changes and
    // one low-memory event.
    EXPECT_EQ(seen, (std::vector<MemoryUsage>{MemoryUsage::Low, MemoryUsage::Critical, MemoryUsage::Low}));
    EXPECT_EQ(lowMemory, 1);
    EXPECT_EQ(monitor.Current(), MemoryUsage::Low);
}
