/*
 * Checks the reachability probe, the settings it reads from the environment, the host and port
 * parser and the ping, using loopback sockets only. A listener plays the host that answers, a
 * closed port the one that refuses and a full backlog the one that stays silent. Probe tests
 * configure the object from ReachabilityProbe::Get(), start a task and step the engine until it
 * completes, with the link state pinned by an override. The ping tests have no engine and wait in
 * real time instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>
#include "NetTestSupport.h"
#include "../Device/DeviceTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Net/Ping.h"
#include "Platform/Net/Reachability.h"
#include "Platform/Net/TcpConnect.h"
#include "Platform/Tasks/CancellationToken.h"

using namespace Platform;
using namespace Platform::Net;
using NetTest::Clock;
using NetTest::Listener;
using NetTest::SecondsSince;
using NetTest::StepUntilDone;

namespace {

std::string ClosedAddress() { return "127.0.0.1:" + std::to_string(NetTest::ClosedPort()); }

// Fixes the engine's link state for the scope, so the answer does not hang on this machine's interfaces.
struct LinkState {
    explicit LinkState(NetworkReachability s) { SetInternetReachabilityOverride(s); }
    // Clears the override instead of putting back an earlier one, so once an inner LinkState ends,
    // the fixture's own value is gone too.
    ~LinkState() { SetInternetReachabilityOverride(std::nullopt); }
};

class Probe : public ::testing::Test {
protected:
    // Declared first, so the engine exists before the override is set and the probe is fetched,
    // and is destroyed after the override is cleared.
    Engine engine;
    LinkState link{NetworkReachability::ReachableViaLocalAreaNetwork};
    ReachabilityProbe& probe = ReachabilityProbe::Get();

    // Runs one probe to its end and returns its answer. The default time-out of 3000 ms lies below
    // the 5000 ms that StepUntilDone allows, so a silent host ends by the probe's own clock.
    bool Run(std::vector<std::string> hosts, int timeoutMs = 3000) {
        probe.Configure({std::move(hosts), timeoutMs});
        auto task = probe.ProbeAsync();
        StepUntilDone(engine, task);
        // The return value is false both for an unreachable host and for a task that never
        // finished; this check tells the two apart.
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() && task.GetResult();
    }
};

}  // namespace

TEST_F(Probe, ListeningLoopbackPortIsReachable) {
    Listener listener;
    EXPECT_TRUE(Run({listener.Address()}));
    EXPECT_TRUE(probe.HasProbed());
    EXPECT_TRUE(probe.IsReachable());
    EXPECT_EQ(probe.State(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_GE(probe.LastTimeMs(), 0);
    // The listener never accepts, so the probe's connection is still queued, which shows that the
    // answer came from a real connect.
    EXPECT_TRUE(listener.HasPendingConnection());
}

TEST_F(Probe, ClosedPortAnswersNotReachableQuickly) {
    auto start = Clock::now();
    EXPECT_FALSE(Run({ClosedAddress()}, 5000));
    // Far below the 5000 ms time-out, so it must be the refusal that ended the probe and not the
    // timer.
    EXPECT_LT(SecondsSince(start), 1.0);
    EXPECT_FALSE(probe.IsReachable());
    EXPECT_EQ(probe.State(), NetworkReachability::NotReachable);
    EXPECT_EQ(probe.LastTimeMs(), -1);
}

TEST_F(Probe, AnyAnsweringHostIsEnough) {
    Listener listener;
    // The only host that answers stands last, so neither the refused one nor the unusable address
    // before it may settle the result.
    EXPECT_TRUE(Run({ClosedAddress(), "bad:address:99999", listener.Address()}));
    EXPECT_TRUE(probe.IsReachable());
}

TEST_F(Probe, LastProbeDecidesTheState) {
    Listener listener;
    EXPECT_TRUE(Run({listener.Address()}));
    EXPECT_TRUE(probe.IsReachable());
    EXPECT_FALSE(Run({ClosedAddress()}));
    EXPECT_FALSE(probe.IsReachable());
}

TEST_F(Probe, UnansweredHostTimesOutWhileFramesRun) {
    NetTest::BlackHole hole;
    if (!hole.Works()) GTEST_SKIP() << "this kernel answers past a full backlog";
    probe.Configure({{hole.Address()}, 400});
    auto start = Clock::now();
    auto task = probe.ProbeAsync();
    // Twenty frames without a pause take far less than the 400 ms time-out, so the task must still
    // be pending.
    engine.Step(20);
    EXPECT_FALSE(task.IsCompleted());
    StepUntilDone(engine, task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    double took = SecondsSince(start);
    // Allows 20 ms of slack below the configured 400 ms.
    EXPECT_GE(took, 0.38);
    EXPECT_LT(took, 2.0);
}

TEST_F(Probe, NoLinkAnswersAtOnceWithoutConnecting) {
    Listener listener;
    // Replaces the fixture's link state. The listener would answer, so its empty queue below
    // proves that no connect was tried.
    LinkState down(NetworkReachability::NotReachable);
    probe.Configure({{listener.Address()}, 3000});
    auto task = probe.ProbeAsync();
    ASSERT_TRUE(task.IsCompleted());  // no frame passed
    EXPECT_FALSE(task.GetResult());
    EXPECT_FALSE(probe.IsReachable());
    EXPECT_FALSE(listener.HasPendingConnection());
}

TEST_F(Probe, CanceledProbeStopsAndLeavesTheStateAlone) {
    Listener listener;
    // Leaves the state at reachable. The canceled probe aims at a closed port, so had it run and
    // recorded its result, the last check would fail.
    EXPECT_TRUE(Run({listener.Address()}));
    CancellationTokenSource cts;
    probe.Configure({{ClosedAddress()}, 3000});
    // Canceled before the probe starts, so the task is already complete when ProbeAsync returns
    // and no frame is needed.
    cts.Cancel();
    auto task = probe.ProbeAsync(cts.Token());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(probe.IsReachable());
}

TEST(Reachability, BeforeAnyProbeTheLinkStateAnswers) {
    Engine engine;
    auto& probe = ReachabilityProbe::Get();
    // Earlier tests in the same process may have probed, so this holds in any order only if the
    // probe's state does not outlive its engine.
    EXPECT_FALSE(probe.HasProbed());
    {
        LinkState down(NetworkReachability::NotReachable);
        EXPECT_FALSE(probe.IsReachable());
    }
    LinkState up(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(probe.IsReachable());
}

TEST(Reachability, HostsAndTimeOutComeFromTheEnvironment) {
    {
        // Blanks around an entry are trimmed and the empty entry between the two commas is
        // dropped, which leaves three hosts.
        DeviceTest::ScopedEnv hosts("MYPROJECT_REACHABILITY_HOSTS", " 127.0.0.1:1 ,[::1]:2,, localhost ");
        DeviceTest::ScopedEnv timeout("MYPROJECT_REACHABILITY_TIMEOUT_MS", "250");
        auto s = ReachabilitySettings::FromEnvironment();
        EXPECT_EQ(s.hosts, (std::vector<std::string>{"127.0.0.1:1", "[::1]:2", "localhost"}));
        EXPECT_EQ(s.timeoutMs, 250);
    }
    DeviceTest::ScopedEnv hosts("MYPROJECT_REACHABILITY_HOSTS", std::nullopt);
    // A word is not a number, so the time-out falls back to 3000 just as the missing host list
    // falls back to the defaults.
    DeviceTest::ScopedEnv timeout("MYPROJECT_REACHABILITY_TIMEOUT_MS", "zero");
    auto s = ReachabilitySettings::FromEnvironment();
    EXPECT_EQ(s.hosts, ReachabilitySettings::DefaultHosts());
    EXPECT_EQ(s.timeoutMs, 3000);
}

TEST(TcpConnect, SplitsHostsAndPorts) {
    struct Case {
        const char* address;
        bool ok;
        const char* host;
        int port;
    };
    // Without a port the 53 passed in is used. Several colons without brackets are read as a bare
    // IPv6 address, so ::1 has no port. Valid ports run from 1 to 65535, hence the refusal of 0
    // and 65536.
    for (const Case& c : {Case{"127.0.0.1:8080", true, "127.0.0.1", 8080}, Case{"1.1.1.1", true, "1.1.1.1", 53},
                          Case{"[::1]:443", true, "::1", 443}, Case{"[::1]", true, "::1", 53}, Case{"::1", true, "::1", 53},
                          Case{"host:0", false, "", 0}, Case{"host:65536", false, "", 0}, Case{"host:", false, "", 0},
                          Case{"host:8a", false, "", 0}, Case{":80", false, "", 0}, Case{"", false, "", 0},
                          Case{"[::1]x", false, "", 0}}) {
        std::string host;
        int port = 0;
        EXPECT_EQ(SplitHostPort(c.address, 53, host, port), c.ok) << c.address;
        // Host and port are compared on success only; what they hold after a failure is left open.
        if (c.ok) {
            EXPECT_EQ(host, c.host) << c.address;
            EXPECT_EQ(port, c.port) << c.address;
        }
    }
}

TEST(Ping, AnswersFromAListenerAndFailsOnAClosedPort) {
    Listener listener;
    Ping answered(listener.Address(), 2000);
    Ping refused(ClosedAddress(), 2000);
    Ping malformed("127.0.0.1:99999", 2000);
    EXPECT_TRUE(malformed.IsFailed());  // at once, nothing sent
    auto deadline = Clock::now() + std::chrono::seconds(2);
    // Nothing is stepped here: the pings advance on their own while this thread sleeps. The loop
    // waits for both outcomes, at most two seconds.
    while ((!answered.IsDone() || !refused.IsFailed()) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(answered.IsDone());
    EXPECT_FALSE(answered.IsFailed());
    EXPECT_GE(answered.Time(), 0);
    EXPECT_TRUE(refused.IsFailed());
    EXPECT_FALSE(refused.IsDone());
    EXPECT_EQ(refused.Time(), -1);
    EXPECT_FALSE(refused.Error().empty());
}

TEST(Ping, DroppingAnUnansweredPingReturnsPromptly) {
    NetTest::BlackHole hole;
    if (!hole.Works()) GTEST_SKIP() << "this kernel answers past a full backlog";
    auto start = Clock::now();
    {
        // The time-out is 10 s, so leaving the block in under a second shows that the destructor
        // does not wait for the unanswered connect.
        Ping ping(hole.Address(), 10'000);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the attempt is under way
        EXPECT_FALSE(ping.IsDone());
        EXPECT_FALSE(ping.IsFailed());
    }
    EXPECT_LT(SecondsSince(start), 1.0);
}
