/*
 * The online check runs here against a scripted network, with time advanced frame by frame.
 * FakeNetwork installs the PingUtils hooks through which probes start, notes each address and
 * decides in which frame an echo answers. Run steps the engine until a task ends, after which the
 * tests compare the result, the probed addresses and the number of frames. Several tests also
 * watch the shared tap blocker and network counter, which a check in the foreground holds while it
 * runs and must give back however it ends.
 */
#include "Base/Scripts/System/InternetChecker/InternetChecker.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "Base/Scripts/System/InternetChecker/InternetCheckerInstance.h"
#include "Base/Scripts/System/InternetChecker/PingUtils.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Time.h"

namespace MyProject {
namespace {

// Hosts answer after a number of frames, or never.
class FakeNetwork {
public:
    struct Echo final : PingUtils::IEcho {
        Platform::Engine* engine;
        int answerFrame;  // -1: never
        // The frame is absolute, not a delay: an echo started in frame 100 with a delay of 3 is
        // done from frame 103 onwards.
        bool IsDone() const override { return answerFrame >= 0 && Platform::Time::frameCount() >= answerFrame; }
        int32_t TimeMilliseconds() const override { return 12; }
    };

    // Both hooks capture this object, so they may be called only while it lives, and it must stay
    // at the same address.
    explicit FakeNetwork(Platform::Engine& engine) : m_engine(engine) {
        PingUtils::OnIsReachable = [this] { return reachable; };
        PingUtils::OnStartEcho = [this](const std::string& address, int) -> std::unique_ptr<PingUtils::IEcho> {
            // The address is noted before the throw below, so a probe that fails to start is
            // listed too.
            probed.push_back(address);
            if (address == throwingAddress) throw std::runtime_error("echo failed to start");
            auto echo = std::make_unique<Echo>();
            echo->engine = &m_engine;
            auto it = answerAfterFrames.find(address);
            // A host missing from the map never answers, while a delay of 0 makes the echo done in
            // the frame it starts.
            echo->answerFrame = it == answerAfterFrames.end() ? -1 : Platform::Time::frameCount() + it->second;
            return echo;
        };
    }

    bool reachable = true;
    std::map<std::string, int> answerAfterFrames;
    std::string throwingAddress;
    std::vector<std::string> probed;

private:
    Platform::Engine& m_engine;
};

class InternetCheckerTest : public ::testing::Test {
protected:
    // Frames until the task ends (at most a minute of frames).
    template <class T>
    int Run(Platform::Task<T>& task) {
        // The cap stops a task that never ends from hanging the suite. The count covers only the
        // steps made here, not any frame stepped before the call.
        int frames = 0;
        while (!task.IsCompleted() && frames < 3600) {
            engine.Step();
            ++frames;
        }
        return frames;
    }

    // The engine is declared before the network because members are built in order and the network
    // keeps a reference to it.
    Platform::Engine engine;
    FakeNetwork network{engine};
    const std::vector<std::string>& hosts = InternetChecker::ADDRESSES();
};

TEST_F(InternetCheckerTest, WithoutReachabilityTheAnswerIsOfflineAtOnceAndNothingIsSent) {
    network.reachable = false;
    auto online = InternetChecker::IsOnlineAsync(false);
    // The engine is never stepped in this test, so the task has to finish inside the call itself.
    ASSERT_TRUE(online.IsCompleted()) << "no frame passes";
    EXPECT_FALSE(online.GetResult());
    EXPECT_TRUE(network.probed.empty());
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_FALSE(ReferenceCounters::Network().IsReferenced());
}

TEST_F(InternetCheckerTest, TheFirstHostToAnswerEndsTheCheck) {
    network.answerAfterFrames[hosts[0]] = 3;
    auto online = InternetChecker::IsOnlineAsync(false);
    Run(online);
    EXPECT_TRUE(online.GetResult());
    EXPECT_EQ(network.probed, std::vector<std::string>{hosts[0]}) << "the other hosts are never probed";
}

TEST_F(InternetCheckerTest, ASilentHostCostsOneTimeOutBeforeTheNext) {
    // The first host has no entry and stays silent for 1.0 second, which is 60 frames; the second
    // then answers 2 frames after its probe starts. The bounds of 60 to 64 leave room for the
    // frames spent passing from one host to the next.
    network.answerAfterFrames[hosts[1]] = 2;
    auto online = InternetChecker::IsOnlineAsync(1.0, false);
    const int frames = Run(online);
    EXPECT_TRUE(online.GetResult());
    EXPECT_EQ(network.probed, (std::vector<std::string>{hosts[0], hosts[1]}));
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 64);
}

TEST_F(InternetCheckerTest, NoAnswerMeansOfflineAfterEveryHostTimedOutWhileTapsAndNetworkAreHeld) {
    auto online = InternetChecker::IsOnlineAsync(0.5, false);
    // One step leaves the check in progress, so the block and the counter can be seen while they
    // are held.
    engine.Step();
    EXPECT_TRUE(TapBlocker::IsBlock());
    // The assertion ends the test before the next line could index an empty list.
    ASSERT_EQ(TapBlocker::Blockers().size(), 1u);
    EXPECT_EQ(TapBlocker::Blockers()[0]->Name(), "InternetChecker.IsOnlineAsync");
    ASSERT_TRUE(ReferenceCounters::Network().IsReferenced());
    const int frames = Run(online);
    EXPECT_FALSE(online.GetResult());
    EXPECT_EQ(network.probed, hosts);
    // Five hosts at 0.5 seconds take 5 * 30 = 150 frames, and one was already stepped above, so
    // 149 is the least Run can count. The upper bound of 156 grants each host one extra frame,
    // plus one overall.
    EXPECT_GE(frames, 5 * 30 - 1);
    EXPECT_LE(frames, 5 * 31 + 1);
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_FALSE(ReferenceCounters::Network().IsReferenced());
}

TEST_F(InternetCheckerTest, ABackgroundCheckNeitherBlocksTapsNorHoldsNetwork) {
    // The last argument marks the check as a background one, which leaves taps and the counter
    // alone but still reports the result.
    auto online = InternetChecker::IsOnlineAsync(0.2, true);
    engine.Step();
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_FALSE(ReferenceCounters::Network().IsReferenced());
    Run(online);
    EXPECT_FALSE(online.GetResult());
}

TEST_F(InternetCheckerTest, AFailingProbeStillReleasesTheBlockAndTheCounter) {
    network.throwingAddress = hosts[0];
    auto online = InternetChecker::IsOnlineAsync(false);
    Run(online);
    // The hook's exception is kept in the task and comes out at GetResult, so neither starting the
    // check nor Run throws.
    EXPECT_THROW(online.GetResult(), std::runtime_error);
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_FALSE(ReferenceCounters::Network().IsReferenced());
}

TEST_F(InternetCheckerTest, OfflineIsAlwaysTheOppositeOfOnline) {
    for (bool answers : {true, false}) {
        // Clearing the answers makes every host silent in the second round; otherwise the first
        // round's entry would still answer.
        network.answerAfterFrames.clear();
        if (answers) network.answerAfterFrames[hosts[0]] = 1;
        auto online = InternetChecker::IsOnlineAsync(0.1, false);
        // Both checks start before any frame passes and share the engine, so stepping for the
        // first also advances the second.
        auto offline = InternetChecker::IsOfflineAsync(0.1, false);
        Run(online);
        Run(offline);
        EXPECT_EQ(online.GetResult(), answers);
        EXPECT_EQ(offline.GetResult(), !answers);
    }
}

TEST_F(InternetCheckerTest, AnAnswerInTheFrameTheTimeOutRunsOutCountsAsSuccess) {
    // One second at 60 frames per second: the answer lands exactly when the time-out is reached.
    network.answerAfterFrames["10.0.0.1"] = 60;
    auto result = PingUtils::SendAsync("10.0.0.1", 1.0);
    Run(result);
    // This holds only if the echo is looked at before the time-out is applied; the reverse order
    // would report a failure in frame 60.
    EXPECT_TRUE(result.GetResult().IsSuccess());
    EXPECT_EQ(result.GetResult().TimeMilliseconds(), 12);
    EXPECT_EQ(result.GetResult().ToString(), R"({"m_isSuccess":true,"m_timeMilliseconds":12})");

    // This address has no entry, so the echo never finishes and the time stays at -1.
    auto silent = PingUtils::SendAsync("10.0.0.2", 0.1);
    Run(silent);
    EXPECT_EQ(silent.GetResult().ToString(), R"({"m_isSuccess":false,"m_timeMilliseconds":-1})");
}

TEST_F(InternetCheckerTest, AnInstanceProbesItsOwnListInOrder) {
    InternetCheckerInstance instance({"a", "b", "c"});
    // The first two hosts are silent and use up their time-outs of 0.05 seconds, about 3 frames
    // each, before the third answers at once.
    network.answerAfterFrames["c"] = 0;
    auto online = instance.IsOnlineAsync(0.05);
    Run(online);
    EXPECT_TRUE(online.GetResult());
    EXPECT_EQ(network.probed, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace MyProject
