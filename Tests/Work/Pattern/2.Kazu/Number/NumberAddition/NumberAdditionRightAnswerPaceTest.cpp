#include <algorithm>
#include <string>
#include <string_view>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/FrameClock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

// The right answer of the first addition work played through its host, on the fixed step and on a
// window's clock whose frames are uneven: every step of the feedback and of the task change lasts as
// long as it is meant to, whatever the frames.
namespace MyProject {
namespace {

using AdditionCoreTest::CountShown;
using AdditionCoreTest::Shown;

constexpr const char* kWorkId = "number_addition_and_1";
constexpr double kCorrectDelay = 1.0;
constexpr double kGather = 0.75;
constexpr double kCountStep = 0.125 * 0.75;
// The star rises and spins 0.5 s, holds 0.4 s and flies 0.5 s to the header.
constexpr double kStar = 1.4;
constexpr double kTaskOut = 0.5;

bool Holds(std::string_view suffix) {
    for (const ITapBlocker* blocker : TapBlocker::Blockers()) {
        const std::string& name = blocker->Name();
        if (name.size() >= suffix.size() && std::string_view(name).substr(name.size() - suffix.size()) == suffix) return true;
    }
    return false;
}

// When each step was first seen, in seconds of the clock the frames ran on.
struct Marks {
    double tap = -1, gather = -1, firstCount = -1, lastCount = -1, star = -1, starEnd = -1, setUp = -1;
    int count = 0;
};

// Opens the work, then answers its first task rightly with every frame lasting the next of `frames`
// (empty: the fixed step) until the second task is up.
Marks PlayFirstRightAnswer(const std::vector<double>& frames) {
    Marks marks;
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    if (!player.Open(WorkId(kWorkId), MissionNumber(1))) {
        ADD_FAILURE() << player.Failure();
        return marks;
    }
    Platform::Engine& engine = player.Engine();
    if (!frames.empty()) Platform::FrameClock::Drive(engine);
    auto now = [&] { return frames.empty() ? Platform::Time::unscaledTime() : Platform::FrameClock::Now(engine) / 1e9; };
    Platform::Node* task = player.TaskRoot();
    Platform::Node* frame = task->Find(NumberAdditionWorkFinders::InCorePath(task, "GatherFrame"));
    Platform::Node* right = NumberAdditionWorkFinders::Layout1().right(task);
    if (!frame || !right) {
        ADD_FAILURE() << "the task has no gather frame or no right button";
        return marks;
    }
    marks.count = static_cast<int>(Shown<SpriteButtonWithNumberSimple>(task).size());
    Platform::UITestInput::Tap(right);
    size_t next = 0;
    auto step = [&] {
        if (!frames.empty()) Platform::FrameClock::Advance(engine, frames[next++ % frames.size()]);
        engine.Step();
    };
    step();
    if (!TapBlocker::IsBlock()) {
        ADD_FAILURE() << "the tap did not land in its frame";
        return marks;
    }
    marks.tap = now();
    auto seen = [&](double& mark, bool holds) {
        if (mark < 0 && holds) mark = now();
    };
    int k = 0;
    for (; k < 20000 && marks.setUp < 0; ++k) {
        step();
        const std::vector<int> counted = CountShown(frame);
        seen(marks.gather, static_cast<int>(Shown<SpriteButtonWithNumberSimple>(frame).size()) == marks.count);
        seen(marks.firstCount, !counted.empty() && counted.front() == 1);
        seen(marks.lastCount, !counted.empty() && counted.back() == marks.count);
        seen(marks.star, Holds("WorkSceneHost.Answer"));
        seen(marks.starEnd, marks.star >= 0 && !Holds("WorkSceneHost.Answer"));
        seen(marks.setUp, Holds("SetupTaskAsync"));
    }
    // The old task and its frame go with the set-up; the next task still has to come.
    for (; k < 20000 && !player.IsTaskReady(2); ++k) step();
    if (!player.IsTaskReady(2)) ADD_FAILURE() << "the second task did not come (task " << player.CurrentTaskNumber() << ")";
    return marks;
}

TEST(NumberAdditionRightAnswerPace, EveryStepKeepsItsLengthOnUnevenFrames) {
    Platform::Log::SetEcho(false);
    struct Case {
        const char* clock;
        std::vector<double> frames;
    };
    for (const Case& c : {Case{"fixed step", {}}, Case{"window, uneven frames", {0.008, 0.030, 0.120}},
                          Case{"window, a loaded machine", {0.250, 0.016, 0.090}}}) {
        const Marks m = PlayFirstRightAnswer(c.frames);
        ASSERT_GT(m.count, 0) << c.clock;
        ASSERT_GE(m.setUp, 0) << c.clock << ": the task change did not reach the next task's set-up";
        // A step is seen on the first frame that shows it, so it may run over by up to one frame at its
        // start and one at its end; it never ends early.
        const double longest = c.frames.empty() ? 1.0 / 60.0 : *std::max_element(c.frames.begin(), c.frames.end());
        struct Step {
            const char* name;
            double from, to, length;
        };
        for (const Step& s : {Step{"correct delay", m.tap, m.gather, kCorrectDelay}, Step{"gather", m.gather, m.firstCount, kGather},
                              Step{"count-up", m.firstCount, m.lastCount, (m.count - 1) * kCountStep},
                              Step{"last count and correct delay", m.lastCount, m.star, kCountStep + kCorrectDelay},
                              Step{"star", m.star, m.starEnd, kStar}, Step{"old task out", m.starEnd, m.setUp, kTaskOut}}) {
            ASSERT_GE(s.from, 0) << c.clock << ": " << s.name << " never started";
            ASSERT_GE(s.to, 0) << c.clock << ": " << s.name << " never ended";
            const double took = s.to - s.from;
            EXPECT_GE(took, s.length - 1e-6) << c.clock << ": " << s.name << " was cut short";
            EXPECT_LE(took, s.length + 2 * longest + 1e-6) << c.clock << ": " << s.name << " ran long";
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
