// The frame-rate counter at every time scale, and the profiler's labels: what they show and how often.
#include "Packages/Sorvel.UISimpleProfiler/Runtime/UISimpleProfiler.h"
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Packages/Sorvel.UISimpleProfiler/Runtime/FPSCounter.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Support/OverlayScreen.h"

namespace Sorvel::Internal {
namespace {

TEST(FPSCounterTest, SixtyFramesASecondReadSixtyAtEveryTimeScale) {
    for (const float scale : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(scale);
        FPSCounter counter;
        for (int frame = 0; frame < 180; ++frame) {
            counter.Update(scale / 60.0f, 1.0f / 60.0f);
            ASSERT_TRUE(std::isfinite(counter.Fps())) << "frame " << frame;
            ASSERT_NEAR(counter.Fps(), 60.0f, 0.01f) << "frame " << frame;
        }
    }
}

TEST(FPSCounterTest, AFrameOfNoTimeAddsNoRate) {
    FPSCounter counter;
    counter.Update(0, 0);
    EXPECT_EQ(counter.Fps(), 0.0f) << "nothing measured yet";
    for (int frame = 0; frame < 30; ++frame) counter.Update(0, frame % 2 ? 1.0f / 30.0f : 0.0f);
    counter.Update(1.0f, 1.0f / 30.0f);
    EXPECT_NEAR(counter.Fps(), 30.0f, 0.01f);
}

// The shipped profiler on a screen of its own.
struct ProfilerScreen {
    Platform::Text* Value(const char* row) { return profiler->GetNode()->Find(std::string(row) + "/Value")->GetComponent<Platform::Text>(); }

    TestSupport::OverlayScreen screen;
    UISimpleProfiler* profiler = screen.Instantiate("UI/DebugMenu/UISimpleProfiler")->GetComponentInChildren<UISimpleProfiler>();
};

TEST(UISimpleProfilerTest, TheLabelsAreRewrittenTwiceASecondAtEveryTimeScale) {
    for (const float scale : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(scale);
        ProfilerScreen run;
        Platform::Time::SetTimeScale(scale);
        int rewrites = 0;
        std::string shown;
        // Two seconds and a frame: the float clock may put a half-second's end one frame late.
        for (int frame = 0; frame < 121; ++frame) {
            run.Value("Fps")->SetText("");
            run.screen.Step();
            if (run.Value("Fps")->text().empty()) continue;
            ++rewrites;
            shown = run.Value("Fps")->text();
        }
        EXPECT_EQ(rewrites, 4);
        EXPECT_EQ(shown, "60");
    }
}

TEST(UISimpleProfilerTest, TheFiguresAreWholeMebibytesOfTheHeapAndTheProcessAndNoCollectionCount) {
    ProfilerScreen run;
    // A block the heap must count: 64 MiB, touched so that it is resident too.
    std::vector<char> block(64 << 20, 1);
    run.screen.Step(31);
    EXPECT_EQ(run.Value("Gc")->text(), "\u2013") << "no collector to count";
    auto mib = [&run](const char* row) { return std::stol(run.Value(row)->text()); };
    EXPECT_GE(mib("HeapUsed"), 64);
    EXPECT_LE(mib("HeapUsed"), mib("HeapSize")) << "in use is part of what the heap holds";
    EXPECT_GE(mib("Resident"), 64);
    EXPECT_LE(mib("Resident"), mib("Reserved")) << "what is in memory is part of what is mapped";
    EXPECT_LE(mib("HeapSize"), mib("Reserved"));
    EXPECT_EQ(block[12345], 1);
}

}  // namespace
}  // namespace Sorvel::Internal
