/*
 * Checks event subscription and the process-wide log. The event tests change the subscriber list
 * between raises and during one, and compare who was called. The log tests subscribe a listener,
 * write messages from one or several threads and count what arrives, putting the echo setting back
 * afterwards.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Event.h"
#include "Platform/Core/Log.h"

using namespace Platform;
using Lines = std::vector<std::string>;

TEST(EventTest, RaisesInSubscriptionOrderAndForgetsUnsubscribed) {
    Event<int> e;
    Lines log;
    uint64_t a = e.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    e.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    e.Invoke(1);
    e.Unsubscribe(a);
    // Repeating an id that is already gone must do nothing; in particular it must not remove b.
    e.Unsubscribe(a);
    e.Invoke(2);
    EXPECT_EQ(log, (Lines{"a1", "b1", "b2"}));
    EXPECT_EQ(e.Count(), 1u);
    e.Clear();
    EXPECT_TRUE(e.Empty());
}

TEST(EventTest, ChangesMadeWhileRaisingApplyFromTheNextRaise) {
    Event<> e;
    Lines log;
    // Captured by reference, because the first handler is subscribed before the second one's id
    // exists.
    uint64_t second = 0;
    e.Subscribe([&] {
        log.push_back("first");
        e.Unsubscribe(second);
        e.Subscribe([&] { log.push_back("added"); });
    });
    second = e.Subscribe([&] { log.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(log, (Lines{"first", "second"})) << "this raise walks the list as it was";
    log.clear();
    // The first handler runs again and subscribes another "added", which again waits for the next
    // raise. That is why the line appears once and not twice.
    e.Invoke();
    EXPECT_EQ(log, (Lines{"first", "added"}));
}

namespace {
// Silences the echo and collects what listeners hear during one test.
struct LogCapture {
    std::vector<std::pair<LogType, std::string>> seen;
    uint64_t id;
    LogCapture() {
        Log::SetEcho(false);
        id = Log::Subscribe([this](const std::string& m, const std::string&, LogType t) { seen.emplace_back(t, m); });
    }
    // The listener captures this object, so it must be removed before the object dies. As a
    // destructor it also restores the global switches when an ASSERT leaves the test early.
    ~LogCapture() {
        Log::Unsubscribe(id);
        Log::SetEcho(true);
        Log::SetManagedLogEnabled(true);
    }
};
}  // namespace

TEST(LogTest, ListenersHearEveryMessageWithItsType) {
    LogCapture capture;
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Exception(std::runtime_error("thrown"));
    ASSERT_EQ(capture.seen.size(), 4u);
    EXPECT_EQ(capture.seen[0], std::make_pair(LogType::Log, std::string("hello")));
    EXPECT_EQ(capture.seen[1].first, LogType::Warning);
    EXPECT_EQ(capture.seen[2].first, LogType::Error);
    EXPECT_EQ(capture.seen[3], std::make_pair(LogType::Exception, std::string("thrown")));
}

TEST(LogTest, ManagedLoggingCanBeSwitchedOffAlone) {
    LogCapture capture;
    Log::SetManagedLogEnabled(false);
    EXPECT_FALSE(Log::IsManagedLogEnabled());
    // The switch applies to messages sent through Managed; Info goes through regardless.
    Log::Managed(LogType::Log, "app message");
    Log::Info("engine message");
    Log::SetManagedLogEnabled(true);
    Log::Managed(LogType::Warning, "app again");
    ASSERT_EQ(capture.seen.size(), 2u);
    EXPECT_EQ(capture.seen[0].second, "engine message");
    EXPECT_EQ(capture.seen[1].second, "app again");
}

TEST(LogTest, WritesFromManyThreadsAllArrive) {
    Log::SetEcho(false);
    // Four writers log at the same time, so the counter is atomic. Each sends 500 messages, and 4
    // x 500 gives the 2000 expected below.
    std::atomic<int> heard{0};
    uint64_t id = Log::Subscribe([&](const std::string&, const std::string&, LogType) { ++heard; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) Log::Info("from a worker");
        });
    for (auto& t : threads) t.join();
    // The listener refers to a local counter and has to go before that counter does. The message
    // after it must not be counted.
    Log::Unsubscribe(id);
    Log::Info("after leaving");
    Log::SetEcho(true);
    EXPECT_EQ(heard.load(), 2000);
}
