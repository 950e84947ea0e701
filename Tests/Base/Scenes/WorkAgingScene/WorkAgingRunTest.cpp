/*
 * Checks an unattended run that plays items in a seeded random order by tapping marked buttons
 * until it passes or fails. Its parts are tested apart: the plan gives the next item, the marker
 * functions choose what to tap, the soak turns time, progress and errors into one final state, and
 * the item clock says when to leave an item. The soak and the item clock are fed their seconds
 * through Advance, so runs of minutes need no real waiting; the hang watch is the one part timed
 * by the real clock. The marker cases need a live engine, with the tag table and click hook set
 * before any lookup.
 */
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scenes/WorkAgingScene/Scripts/Run/WorkAgingMarkers.h"
#include "Base/Scenes/WorkAgingScene/Scripts/Run/WorkAgingPlan.h"
#include "Base/Scenes/WorkAgingScene/Scripts/Run/WorkAgingSoak.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"
#include "Platform/App/ProcessSignals.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

// What a marker's tap reaches in these fixtures.
class AgingTestClickTarget final : public Platform::Component, public Platform::IPointerClickHandler {
public:
    // Empty on purpose: the cases ask whether a handler is found on the node and never look at
    // what a click does.
    void OnPointerClick(Platform::PointerEventData&) override {}
};
// The marker template below names this component by its type string, so it has to be registered
// under exactly that name before the template is instantiated.
PLATFORM_REGISTER_COMPONENT(AgingTestClickTarget, AgingTestClickTarget);

namespace {

using Kind = WorkAgingItem::Kind;

// Two works with different scenes and one item of each other kind. Mission 0 is only the value in
// the list: a drawn work carries a mission from 1 to 10.
std::vector<WorkAgingItem> Items() {
    return {{Kind::WORK, "W-01", 0, "WorkMixScene"},
            {Kind::WORK, "W-02", 0, "WorkCanvasScene"},
            {Kind::THEME_WORK, "T-01", 0, {}},
            {Kind::COMPREHENSION_TEST, "L-01", 0, {}},
            {Kind::ACHIEVEMENT, {}, 0, {}}};
}

// Builds a new plan on each call, so two calls with the same seed both start from the first draw
// and can be compared item by item.
std::vector<WorkAgingItem> Draw(uint64_t seed, int count) {
    WorkAgingPlan plan(Items(), seed);
    std::vector<WorkAgingItem> drawn;
    for (int k = 0; k < count; ++k) drawn.push_back(plan.Next());
    return drawn;
}

TEST(WorkAgingPlan, TheSameSeedGivesTheSamePlan) {
    EXPECT_EQ(Draw(41, 60), Draw(41, 60));
    EXPECT_NE(Draw(41, 60), Draw(42, 60)) << "another seed, another order";
}

TEST(WorkAgingPlan, EachItemOnceFirstThenRandomItemsNeverTwiceInARow) {
    // With five items, draws 0 to 4 are the first round and draws 5 to 199 are the random part.
    const std::vector<WorkAgingItem> drawn = Draw(7, 200);
    std::set<std::string> firstRound;
    for (size_t k = 0; k < Items().size(); ++k) {
        firstRound.insert(drawn[k].Describe());
        if (drawn[k].kind == Kind::WORK) {
            EXPECT_EQ(drawn[k].mission, 1) << "the first round plays a work's first mission";
        }
    }
    // The set drops duplicates, so a size of 5 after five draws means that none was repeated and
    // none left out. This relies on Describe giving different text for each item.
    EXPECT_EQ(firstRound.size(), Items().size()) << "every item once in the first round";
    std::set<int> missions;
    // Starts at 1 to have a previous draw to compare with, and runs across the end of the first
    // round, so draw 5 may not repeat draw 4 either. Mission is left out of the comparison: the
    // same work with another mission still counts as a repeat.
    for (size_t k = 1; k < drawn.size(); ++k) {
        EXPECT_FALSE(drawn[k].kind == drawn[k - 1].kind && drawn[k].id == drawn[k - 1].id) << "play " << k << " repeats " << drawn[k].Describe();
        if (drawn[k].kind != Kind::WORK) continue;
        EXPECT_GE(drawn[k].mission, 1);
        EXPECT_LE(drawn[k].mission, 10);
        EXPECT_EQ(drawn[k].sceneName, drawn[k].id == "W-01" ? "WorkMixScene" : "WorkCanvasScene");
        // First-round works are fixed at mission 1, so only draws from index 5 on can show that
        // missions vary.
        if (k >= Items().size()) missions.insert(drawn[k].mission);
    }
    EXPECT_GT(missions.size(), 5u) << "later plays reach other missions";
    // A plan with no items has nothing to return, and Next reports that by throwing.
    WorkAgingPlan empty({}, 1);
    EXPECT_THROW(empty.Next(), Platform::IndexOutOfRangeException);
}

// A marker per rule, with a click target, under one root; the "Ignored" subtree sits under an ignore marker.
constexpr const char* kMarkers = R"({"name": "Screen", "children": [
    {"name": "Plain", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton"}]},
    {"name": "Disabled", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton", "enabled": false}]},
    {"name": "Inactive", "active": false, "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton"}]},
    {"name": "Work", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton", "m_tag": "WORK"}]},
    {"name": "Theme", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton", "m_tag": "THEME_WORK"}]},
    {"name": "AnyTag", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton", "m_tag": "Any"}]},
    {"name": "Untagged", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton", "m_tag": "Untagged"}]},
    {"name": "Weightless", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton", "m_randomWeight": 0}]},
    {"name": "Heavy", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton", "m_randomWeight": 3}]},
    {"name": "Once", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton", "m_isOnce": true}]},
    {"name": "OnceNotYet", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton", "m_isOnce": true}]},
    {"name": "Refused", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton"}]},
    {"name": "Ignored", "components": [{"type": "UIAgingButtonIgnore"}], "children": [
        {"name": "Deep", "children": [{"name": "Below", "components": [{"type": "AgingTestClickTarget"}, {"type": "UIAgingButton"}]}]}]}
]})";

class WorkAgingMarkersTest : public ::testing::Test {
protected:
    // The engine is a member, so it already exists when the nodes are made here. "Any" and
    // "Untagged" get no entry in the table, yet their markers are expected to be tappable.
    void SetUp() override {
        screen = Platform::Instantiate(*Platform::Template::Parse(kMarkers, "Screen"));
        Sorvel::UIAgingButton::IsEnableTable()["WORK"] = true;
        Sorvel::UIAgingButton::IsEnableTable()["THEME_WORK"] = false;
        // Refuses exactly one node, so a marker that passes every other rule can be seen to drop
        // out because of the hook alone.
        Sorvel::UIAgingButton::IsClick() = [this](Platform::Node* node) { return node != screen->Find("Refused"); };
    }
    // The path must name a node of kMarkers that carries a marker, with slashes for nested nodes,
    // since the result of Find is used unchecked.
    Sorvel::UIAgingButton* Marker(const char* path) { return screen->Find(path)->GetComponent<Sorvel::UIAgingButton>(); }

    Platform::Engine engine;
    Platform::Node* screen = nullptr;
};

TEST_F(WorkAgingMarkersTest, OnlyEnabledMarkersOfAnEnabledTagOutsideAnIgnoreAreTapped) {
    // Only "Once" counts as tapped. "OnceNotYet" has the same settings, so the two differ by this
    // set alone.
    const std::set<const Sorvel::UIAgingButton*> tapped{Marker("Once")};
    const std::vector<Sorvel::UIAgingButton*> found = WorkAgingMarkers::Candidates(tapped);
    const std::set<const Sorvel::UIAgingButton*> candidates(found.begin(), found.end());
    struct Case {
        const char* path;
        bool isCandidate;
        const char* why;
    };
    const Case cases[] = {
        {"Plain", true, "an enabled marker without a tag"},
        {"Disabled", false, "a marker switched off by its screen"},
        {"Inactive", false, "a marker on an inactive node"},
        {"Work", true, "its tag is enabled"},
        {"Theme", false, "its tag is not enabled"},
        {"AnyTag", true, "a marker of any tag"},
        {"Untagged", true, "a marker of no tag"},
        {"Weightless", false, "a weight of 0 is never drawn"},
        {"Heavy", true, "a heavier marker"},
        {"Once", false, "a once-only marker already tapped"},
        {"OnceNotYet", true, "a once-only marker not tapped yet"},
        {"Refused", false, "the IsClick hook refuses its node"},
        {"Ignored/Deep/Below", false, "under an ignore marker, however deep"},
    };
    for (const Case& c : cases) EXPECT_EQ(candidates.contains(Marker(c.path)), c.isCandidate) << c.path << ": " << c.why;
    EXPECT_NE(WorkAgingMarkers::HandlerOf(*Marker("Plain")), nullptr) << "a tap reaches the node's click handler";
}

TEST_F(WorkAgingMarkersTest, EachMarkerIsDrawnAsOftenAsItsWeight) {
    // The pool is handed to Pick directly, without Candidates filtering it, so Pick itself has to
    // pass over the weight of 0. The weights are 1, 3 and 0, which gives "Heavy" 3 / 4 = 0.75 of
    // the draws.
    const std::vector<Sorvel::UIAgingButton*> pool{Marker("Plain"), Marker("Heavy"), Marker("Weightless")};
    Sorvel::RandomSource random(3);
    std::map<const Sorvel::UIAgingButton*, int> counts;
    // At 8000 draws the share of a 0.75 chance has a standard deviation of about 0.005, so the
    // tolerance of 0.02 is about four of them. Fewer draws would need a wider tolerance.
    constexpr int kDraws = 8000;
    for (int k = 0; k < kDraws; ++k) ++counts[WorkAgingMarkers::Pick(pool, random)];
    EXPECT_EQ(counts[Marker("Weightless")], 0);
    EXPECT_NEAR(counts[Marker("Heavy")] / static_cast<double>(kDraws), 0.75, 0.02) << "weight 3 against weight 1";
    // With nothing to draw, whether the pool is empty or its weights add up to 0, the result is
    // null and not an arbitrary marker.
    EXPECT_EQ(WorkAgingMarkers::Pick({}, random), nullptr);
    EXPECT_EQ(WorkAgingMarkers::Pick({Marker("Weightless")}, random), nullptr);
}

// Seed 5 and half a minute, so the time limit is 30 s. The replay texts expected below repeat
// these values and have to change with them.
WorkAgingTest::Settings Settings() { return {WorkAgingSceneType::ALL, 5, 0.5}; }

// Every end of a soak, with what its line says.
TEST(WorkAgingSoak, EndsAtItsTimeLimitOrFailsOnALoggedErrorOrAStall) {
    struct Case {
        const char* name;
        std::function<void(WorkAgingSoak&)> run;
        WorkAgingSoak::State state;
        std::vector<std::string> says;
    };
    const std::string replay = "replay with: myproject --headless --aging=all --aging-seed 5 --aging-minutes 0.5";
    const Case cases[] = {
        {"time limit",
         [](WorkAgingSoak& soak) {
             // Runs 40 s against a limit of 30 s, with progress each second to keep the 20 s stall
             // limit away. The verdict must still read 30.0 s, so time after the end is not
             // counted.
             for (int k = 0; k < 40; ++k) {
                 soak.Advance(1.0);
                 soak.Progress();
             }
         },
         WorkAgingSoak::State::PASSED, {"aging: passed, 30.0 s, seed 5"}},
        {"error",
         [](WorkAgingSoak& soak) {
             // The first error is the one reported, and the later one must not replace it. The
             // expected 2.1 s is 2.0 + 0.1, so the Advance after the errors is included.
             soak.Advance(2.0);
             soak.Error("damaged file");
             soak.Error("a later one");
             soak.Advance(0.1);
         },
         WorkAgingSoak::State::FAILED, {"aging: FAILED at work W-07 mission 2 after 2.1 s, seed 5: error logged: damaged file", replay}},
        {"stall",
         [](WorkAgingSoak& soak) {
             // No progress is made, so the stall limit is reached at 20 s, before the 30 s time
             // limit. The last five steps must not change the reported time.
             for (int k = 0; k < 25; ++k) soak.Advance(1.0);
         },
         WorkAgingSoak::State::FAILED, {"aging: FAILED at work W-07 mission 2 after 20.0 s, seed 5: stalled: no scene change and no answer for 20.0 s", replay}},
    };
    for (const Case& c : cases) {
        WorkAgingSoak soak(Settings(), 20.0);
        soak.SetItem("work W-07 mission 2");
        c.run(soak);
        EXPECT_EQ(soak.Current(), c.state) << c.name;
        for (const std::string& text : c.says) EXPECT_NE(soak.Verdict().find(text), std::string::npos) << c.name << ": " << soak.Verdict();
        // Another 100 s goes past both the time limit and the stall limit, so a failed soak could
        // turn to passed, or a passed one to stalled, if the state were not final.
        soak.Advance(100.0);
        EXPECT_EQ(soak.Current(), c.state) << c.name << ": the end stays";
    }
}

// The soak `make test` runs sees a stall before its time limit, and a healthy run of it, whose items change
// no later than the time an item may stay, never stalls.
TEST(WorkAgingSoak, TheSoakOfTheTestRunSeesAStallAndAHealthyRunPasses) {
    // The built-in resources are a link to the source tree's.
    std::ifstream makefile(std::filesystem::canonical(Platform::Resources::DefaultRoot()).parent_path() / "Makefile");
    std::string line;
    // Stays 0 when no line matches, which the assertion below turns into a clear failure. The
    // prefix looked for is 17 characters long, so the number is read from index 17.
    double minutes = 0;
    while (std::getline(makefile, line))
        if (line.starts_with("AGING_MINUTES ?= ")) minutes = std::stod(line.substr(17));
    ASSERT_GT(minutes, 0) << "no AGING_MINUTES in the Makefile";
    const WorkAgingTest::Settings settings{WorkAgingSceneType::ALL, 5, minutes};
    const double stall = WorkAgingSoak::StallSecondsFor(minutes);
    // The run has to last at least twice the stall limit, so a stall from the start is seen by
    // half time at the latest.
    EXPECT_GE(minutes * 60.0, 2 * stall);
    constexpr double kItemSeconds = 30.0;
    // Leaves 10 s beyond an item's 30 s. The healthy case below makes progress about every 35 s,
    // which has to fit under the stall limit.
    EXPECT_GT(stall, kItemSeconds + 10.0) << "an item left after its time would count as a stall";
    EXPECT_EQ(WorkAgingSoak::StallSecondsFor(600), WorkAgingSoak::STALL_SECONDS) << "a long run keeps the full limit";
    struct Case {
        const char* name;
        double progressEvery;  // 0: never
        WorkAgingSoak::State state;
    };
    const Case cases[] = {
        {"nothing moves", 0, WorkAgingSoak::State::FAILED},
        {"each item left at its time", kItemSeconds + 5.0, WorkAgingSoak::State::PASSED},
    };
    for (const Case& c : cases) {
        WorkAgingSoak soak(settings, stall);
        double sinceProgress = 0;
        // Steps at 60 frames a second: 1.5 minutes would be 5400 frames. The 60 extra frames give
        // one second of slack for the rounding in adding 1/60 so often; a soak still running after
        // them fails the state check.
        for (int frame = 0; frame < static_cast<int>(minutes * 60 * 60) + 60 && soak.Current() == WorkAgingSoak::State::RUNNING; ++frame) {
            soak.Advance(1.0 / 60);
            sinceProgress += 1.0 / 60;
            if (c.progressEvery > 0 && sinceProgress >= c.progressEvery) {
                soak.Progress();
                sinceProgress = 0;
            }
        }
        EXPECT_EQ(soak.Current(), c.state) << c.name << ": " << soak.Verdict();
    }
}

// An item is left once it has been open its time, counted while its feedback blocks taps too, at a moment
// its taps are free: a work whose every tap starts a long animation (falling blocks) is left before the
// stall limit, and never while its taps are blocked.
TEST(WorkAgingSoak, AnItemWhoseTapsAreMostlyBlockedIsLeftBeforeTheStallLimit) {
    const double minutes = 1.5;
    const WorkAgingTest::Settings settings{WorkAgingSceneType::ALL, 5, minutes};
    struct Case {
        const char* name;
        int freeFrames;     // of each period, the first ones have taps free
        int periodFrames;
        WorkAgingSoak::State state;
    };
    // Taps are free while frame % periodFrames is below freeFrames. With 60 and 240, frames 0 to
    // 59 are free and 60 to 239 blocked; with 0 and 1 the test is 0 < 0, so no frame is free.
    const Case cases[] = {
        {"taps always free", 1, 1, WorkAgingSoak::State::PASSED},
        {"free one frame in three", 1, 3, WorkAgingSoak::State::PASSED},
        {"free 1 s in every 4 s", 60, 240, WorkAgingSoak::State::PASSED},
        {"never free", 0, 1, WorkAgingSoak::State::FAILED},
    };
    for (const Case& c : cases) {
        WorkAgingSoak soak(settings, WorkAgingSoak::StallSecondsFor(minutes));
        WorkAgingItemClock item;
        int leaves = 0;
        int changeIn = -1;  // frames until the scene change a leave asks for
        // Has no frame limit of its own: it ends because each pass adds time to the soak, which
        // must reach either its stall limit or its time limit.
        for (int frame = 0; soak.Current() == WorkAgingSoak::State::RUNNING; ++frame) {
            // Counts down once per frame and acts on reaching 0, then rests at -1. A leave in
            // frame 100 sets 60, so the scene change comes in frame 161.
            if (changeIn >= 0 && changeIn-- == 0) {
                soak.Progress();
                item.Restart();
            }
            soak.Advance(1.0 / 60);
            const bool tapsFree = frame % c.periodFrames < c.freeFrames;
            // A leave has to be reported once per item. If this stayed true on the following
            // frames, changeIn would be set back to 60 each time, and the Progress and Restart
            // that end the wait would never come.
            if (item.Advance(1.0 / 60, tapsFree)) {
                EXPECT_TRUE(tapsFree) << c.name << ": left while its taps were blocked";
                ++leaves;
                changeIn = 60;
            }
        }
        EXPECT_EQ(soak.Current(), c.state) << c.name << ": " << soak.Verdict();
        // Two leaves show that the clock works again after Restart. In the blocked case there must
        // be none, so the failure comes from the stall limit and not from a leave that went wrong.
        if (c.state == WorkAgingSoak::State::PASSED) EXPECT_GE(leaves, 2) << c.name;
        else EXPECT_EQ(leaves, 0) << c.name;
    }
}

// The one end the process cannot report itself: the crash handlers write the item, seed and replay.
TEST(WorkAgingSoak, ACrashNamesTheItemTheSeedAndTheReplay) {
    // In this style the child process runs the test binary afresh up to this test and does not
    // carry on from a fork, which matters where other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WorkAgingSoak soak(Settings());
    // The item has to be set before CrashLine is called, because the crash note is text made
    // before the signal is raised. The signal kills only the child process, and the death must
    // still be by SIGSEGV, not a normal exit.
    soak.SetItem("test level L-03");
    EXPECT_EXIT(
        {
            Platform::ProcessSignals::InstallCrashHandlers({});
            Platform::ProcessSignals::SetCrashNote(soak.CrashLine());
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV),
        "myproject: ending on a crash: signal SIGSEGV\naging: CRASHED at test level L-03, seed 5; replay with: myproject --headless --aging=all "
        "--aging-seed 5 --aging-minutes 0.5");
}

// A frame that never ends: only the watch's own thread can tell, once the limit passes without a beat.
TEST(WorkAgingHangWatch, CallsOutOnceWhenNoBeatComesAndNeverAfterItHasGone) {
    // Atomic because the watch's thread adds to it while the test reads it. It is declared outside
    // both blocks so that it outlives the watches whose callbacks refer to it.
    std::atomic<int> hangs = 0;
    {
        WorkAgingHangWatch watch(0.2, [&hangs] { ++hangs; });
        // The wait normally ends after about 0.2 s. The 10 s cap makes a watch that never calls
        // out fail the check below instead of blocking the test run.
        const auto start = std::chrono::steady_clock::now();
        while (hangs == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) std::this_thread::yield();
        EXPECT_EQ(hangs, 1);
    }
    {
        // The limit of 30 s is far longer than this block lasts, so the watch is destroyed well
        // before it could call out.
        WorkAgingHangWatch beaten(30.0, [&hangs] { ++hangs; });
        beaten.Beat();
    }
    // Still 1 from the first watch: neither the second watch nor the destruction of either one may
    // add a call.
    EXPECT_EQ(hangs, 1) << "a watch that goes in time calls nothing";
}

}  // namespace
}  // namespace MyProject
