/*
 * Exercises a counter whose Refer hands out shared handles: a handle counts as one reference until
 * it is disposed, destroyed or cleared by the counter. Refer and a first Dispose change the count
 * before OnChange runs, so subscribers read the new number. Many tests record those numbers and
 * compare the whole sequence. Others cover watchers that throw, re-enter or subscribe from other
 * threads, and handles that outlive the counter.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"

using namespace Sorvel;

namespace {

// Records the Count a watcher sees at each notification.
struct Watcher {
    // The subscription captures this and is not removed, so a Watcher must live through every
    // later notification. Tests declare it before the handles still held at scope end, since
    // locals are destroyed in reverse order.
    explicit Watcher(ReferenceCounter& counter) {
        counter.OnChange.Subscribe([this](ReferenceCounter& c) { seen.push_back(c.Count()); });
    }
    std::vector<int> seen;
};

}  // namespace

TEST(ReferenceCounter, StartsUnreferenced) {
    ReferenceCounter counter("Network");
    EXPECT_EQ(counter.Tag(), "Network");
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_FALSE(counter.IsReferenced());
    EXPECT_TRUE(counter.IsNotReferenced());
    EXPECT_TRUE(counter.List().empty());
}

TEST(ReferenceCounter, WatchersSeeEveryChangeAndTheListKeepsTakingOrder) {
    ReferenceCounter counter("Network");
    Watcher watcher(counter);
    auto first = counter.Refer("AddComprehensionTestPlayLog");
    auto second = counter.Refer("InternetChecker.IsOnlineAsync");
    first->Dispose();

    EXPECT_EQ(counter.Count(), 1);
    EXPECT_TRUE(counter.IsReferenced());
    EXPECT_EQ(watcher.seen, (std::vector<int>{1, 2, 1}));
    ASSERT_EQ(counter.List().size(), 1u);
    EXPECT_EQ(counter.List()[0], second.get());
    EXPECT_EQ(second->Tag(), "Network");
    EXPECT_EQ(second->Name(), "InternetChecker.IsOnlineAsync");
}

TEST(ReferenceCounter, DisposingAHandleTwiceGivesBackOnce) {
    ReferenceCounter counter("Transition");
    Watcher watcher(counter);
    auto kept = counter.Refer("kept");
    auto handle = counter.Refer("twice");
    handle->Dispose();
    // The second call is ignored; otherwise the count would fall to 0 although kept is still held.
    handle->Dispose();
    EXPECT_EQ(counter.Count(), 1);
    EXPECT_EQ(watcher.seen, (std::vector<int>{1, 2, 1}));
}

TEST(ReferenceCounter, HandlesWithTheSameNameAreSeparateReferences) {
    ReferenceCounter counter("Network");
    auto a = counter.Refer("Load");
    auto b = counter.Refer("Load");
    EXPECT_EQ(counter.Count(), 2);
    a->Dispose();
    EXPECT_EQ(counter.Count(), 1);
    EXPECT_EQ(counter.List()[0], b.get());
}

TEST(ReferenceCounter, ALateWatcherHearsTheReleaseAndALeftOneHearsNothing) {
    ReferenceCounter counter("Network");
    auto handle = counter.Refer("op");
    // Subscribes when the count is already 1 and gets no replay, so its only entry is the 0 from
    // the release.
    Watcher late(counter);
    std::vector<int> left;
    uint64_t id = counter.OnChange.Subscribe([&](ReferenceCounter& c) { left.push_back(c.Count()); });
    counter.OnChange.Unsubscribe(id);
    handle->Dispose();
    EXPECT_EQ(late.seen, (std::vector<int>{0}));
    EXPECT_TRUE(left.empty());
}

TEST(ReferenceCounter, AHandleLeavingItsScopeGivesTheReferenceBack) {
    ReferenceCounter counter("Network");
    Watcher watcher(counter);
    {
        auto handle = counter.Refer("scoped");
        EXPECT_TRUE(counter.IsReferenced());
    }
    EXPECT_TRUE(counter.IsNotReferenced());
    EXPECT_EQ(watcher.seen, (std::vector<int>{1, 0}));
}

TEST(ReferenceCounter, ClearGivesEverythingBackAndNotifiesOnlyWhenAsked) {
    struct Case {
        int held;
        bool callEvent;
        std::vector<int> expectedNotifications;
    };
    // Three held references cleared with callEvent give one notification with 0, not the steps 2,
    // 1, 0. With nothing held, callEvent has no effect.
    for (const Case& c : {Case{3, false, {}}, Case{3, true, {0}}, Case{0, true, {}}}) {
        ReferenceCounter counter("Network");
        std::vector<std::shared_ptr<ReferenceCounterHandle>> handles;
        for (int i = 0; i < c.held; ++i) handles.push_back(counter.Refer("op"));
        Watcher watcher(counter);
        counter.Clear(c.callEvent);
        EXPECT_EQ(counter.Count(), 0);
        EXPECT_EQ(watcher.seen, c.expectedNotifications) << c.held << " held, callEvent " << c.callEvent;
        for (auto& h : handles) EXPECT_TRUE(h->IsDisposed());
        handles.clear();  // given back already: releasing them notifies nobody
        EXPECT_EQ(watcher.seen, c.expectedNotifications);
        // The watchers are back in place after a Clear.
        auto again = counter.Refer("again");
        EXPECT_EQ(watcher.seen.back(), 1);
    }
}

TEST(ReferenceCounter, AThrowingWatcherFailsReferButLeavesTheCounterConsistent) {
    ReferenceCounter counter("Network");
    bool fail = true;
    counter.OnChange.Subscribe([&](ReferenceCounter&) {
        if (fail) {
            // Reset before throwing: the abandoned handle gives itself back during unwinding and
            // can notify again, and a second exception escaping a destructor there would end the
            // program.
            fail = false;
            throw std::runtime_error("watcher failed");
        }
    });
    EXPECT_THROW((void)counter.Refer("op"), std::runtime_error);
    // Nobody holds the handle the failed Refer made, so it has given itself back.
    EXPECT_EQ(counter.Count(), 0);

    auto handle = counter.Refer("op");
    // Dispose takes the reference off before it notifies, so count and handle are already settled
    // when the exception reaches the caller.
    fail = true;
    EXPECT_THROW(handle->Dispose(), std::runtime_error);
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_TRUE(handle->IsDisposed());
}

TEST(ReferenceCounter, AWatcherDisposingAgainDuringTheNotificationDoesNothing) {
    ReferenceCounter counter("Network");
    std::shared_ptr<ReferenceCounterHandle> handle;
    int notifications = 0;
    counter.OnChange.Subscribe([&](ReferenceCounter& c) {
        ++notifications;
        // On the first call handle is still empty, because Refer has not returned. On the second,
        // the nested Dispose finds the handle already disposed, so no third notification follows.
        if (handle && c.Count() == 0) handle->Dispose();
    });
    handle = counter.Refer("op");
    handle->Dispose();
    EXPECT_EQ(notifications, 2);
}

TEST(ReferenceCounter, HandlesOutlivingTheCounterGiveBackToNothing) {
    std::shared_ptr<ReferenceCounterHandle> handle;
    {
        ReferenceCounter counter("Network");
        handle = counter.Refer("op");
    }
    // The counter was destroyed while this reference was still held, so Dispose can only mark the
    // handle.
    EXPECT_NO_THROW(handle->Dispose());
    EXPECT_TRUE(handle->IsDisposed());
}

TEST(ReferenceCounter, WatchersMayJoinAndLeaveFromOtherThreadsWhileTheCounterChanges) {
    ReferenceCounter counter("Network");
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            while (!stop) {
                uint64_t id = counter.OnChange.Subscribe([&](ReferenceCounter&) { ++calls; });
                counter.OnChange.Unsubscribe(id);
            }
        });
    }
    Watcher watcher(counter);
    for (int i = 0; i < 2000; ++i) {
        // Each pass notifies twice, with 1 on Refer and 0 when h leaves the scope, giving 4000
        // entries for 2000 passes.
        auto h = counter.Refer("op");
    }
    stop = true;
    // Joined before the checks: each thread removes what it added, so after this only the Watcher
    // is left in OnChange.
    for (auto& t : threads) t.join();
    EXPECT_EQ(watcher.seen.size(), 4000u);
    EXPECT_EQ(counter.OnChange.Count(), 1u);
    EXPECT_EQ(counter.Count(), 0);
}
