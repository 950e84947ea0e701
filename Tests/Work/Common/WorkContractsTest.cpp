/*
 * Pins the rules that works rely on from their host: how mission and task pick an entry from a
 * list, when a run of tasks is over, where a touch may place an object, when the pointer counts as
 * over the interface, and how long the waits after a correct answer last. The number rules are
 * plain tables of cases. The others need a running engine, and some a fixture that fixes the
 * screen or canvas, because their results depend on camera, layers and game time.
 */
#include <gtest/gtest.h>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/Layers/Layers.h"
#include "Base/Scripts/UI/Layout/CustomStandaloneInputModule.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/TaskNumber.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkInputModule.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// Only mission and task vary between the tests; the other arguments are fixed fillers.
WorkMixPatternSetupData SetupOf(int mission, int task) {
    return WorkMixPatternSetupData(nullptr, WorkId("w"), MissionNumber(mission), 1, task, false, false);
}

// The running index is (mission - 1) * 5 + task - 1, so mission 3 task 2 is 11, and 11 in a list
// of 4 gives 3. Missions below 1 make it negative and the remainder is still kept at 0 or above:
// mission 0 task 1 is -5, which gives 1 in a list of 3. A count of 0 or less gives 0.
TEST(WorkMixPatternSetupData, RepeatedIndexRunsOverTheTenMissionsAndWrapsIntoTheList) {
    struct Case {
        int mission, task, count, expected;
    };
    for (const Case& c : {Case{1, 1, 100, 0}, Case{1, 5, 100, 4}, Case{2, 1, 100, 5}, Case{10, 5, 100, 49}, Case{10, 5, 7, 0},
                          Case{3, 2, 4, 3}, Case{1, 1, 0, 0}, Case{5, 3, -2, 0}, Case{0, 1, 3, 1}, Case{-4, 2, 5, 1}}) {
        EXPECT_EQ(SetupOf(c.mission, c.task).GetRepeatedIndex(c.count), c.expected) << c.mission << "/" << c.task << " of " << c.count;
    }
    const std::vector<char> list{'a', 'b', 'c'};
    EXPECT_EQ(SetupOf(2, 2).GetRepeatedValue(list), 'a');  // running index 6
    // Index 0 for an empty list is only a number; reading a value there has nothing to return and
    // throws.
    EXPECT_THROW(SetupOf(1, 1).GetRepeatedValue(std::vector<int>{}), std::out_of_range);
}

// Missions 1 to 5 form the first half, so 5 and 6 mark the border. Both tests also require task 1,
// which is why mission 1 task 2 fails them.
TEST(WorkMixPatternSetupData, FirstTaskTestsLookAtTheMissionHalf) {
    struct Case {
        int mission, task;
        bool firstHalf, firstMission;
    };
    for (const Case& c : {Case{1, 1, true, true}, Case{5, 1, true, false}, Case{6, 1, false, false}, Case{1, 2, false, false},
                          Case{10, 1, false, false}}) {
        const WorkMixPatternSetupData setup = SetupOf(c.mission, c.task);
        EXPECT_EQ(setup.IsFirstHalfMissionAndFirstTask(), c.firstHalf) << c.mission << "/" << c.task;
        EXPECT_EQ(setup.IsFirstMissionAndFirstTask(), c.firstMission) << c.mission << "/" << c.task;
    }
}

// Counting starts at 1 and is finished once the number is past 5: five rounds see 1 to 5, the
// sixth sees 6. Increment does not stop there, so the number ends at 7, although only 1 to 5 are
// valid.
TEST(TaskNumber, FinishesOnlyAfterTheFifthAnswer) {
    TaskNumber number;
    std::vector<bool> finished;
    for (int k = 0; k < 6; ++k) {
        finished.push_back(number.IsFinish());
        number.Increment();
    }
    EXPECT_EQ(finished, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(number.Current(), 7);
    EXPECT_FALSE(TaskNumber::IsValid(0));
    EXPECT_TRUE(TaskNumber::IsValid(1));
    EXPECT_TRUE(TaskNumber::IsValid(5));
    EXPECT_FALSE(TaskNumber::IsValid(6));
}

// A 1000 x 500 screen seen by an orthographic main camera of size 5 at the origin: 100 pixels a unit.
class WorkAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::SetSize(1000, 500);
        engine = std::make_unique<Platform::Engine>();
        Platform::Node* node = Platform::Node::Create("Main Camera");
        node->SetTag("MainCamera");
        node->SetLocalPosition({0, 0, -10});
        camera = node->AddComponent<Platform::Camera>();
        camera->SetOrthographic(true);
        // Orthographic size is half the visible height: 2.5 makes 5 units over 500 pixels.
        camera->SetOrthographicSize(2.5f);
    }
    // The engine goes first, while the screen still has the size it was made for; the reset then
    // keeps that size from reaching other tests.
    void TearDown() override {
        engine.reset();
        Platform::Screen::ResetSize();
    }
    std::unique_ptr<Platform::Engine> engine;
    // Not owned here: the component belongs to its node and must not be used once the engine is
    // gone.
    Platform::Camera* camera = nullptr;
};

// The touch is turned into world units and then held half the object's size inside each edge.
// Pixel (1000, 500) is (5, 2.5), which a 1 by 1 object may follow only to (3 - 0.5, 1 - 0.5). In
// the last case the object is as high as the area, which leaves y 0 as its one place.
TEST_F(WorkAreaTest, TouchPositionKeepsAnObjectOfItsSizeInsideTheArea) {
    int reads = 0;
    // Centre (1, 0), 4 by 2 units: x from -1 to 3, y from -1 to 1.
    const WorkArea area(camera, [&] {
        ++reads;
        return Platform::Rect{1, 0, 4, 2};
    });
    struct Case {
        glm::vec2 screen;
        glm::vec2 size;
        glm::vec2 expected;
    };
    for (const Case& c : {Case{{600, 250}, {0, 0}, {1, 0}}, Case{{0, 0}, {0, 0}, {-1, -1}}, Case{{1000, 500}, {1, 1}, {2.5f, 0.5f}},
                          Case{{0, 250}, {2, 2}, {0, 0}}}) {
        const glm::vec2 p = WorkAreaExtensionMethods::GetTouchPosition(area, c.screen, c.size);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.screen.x << "," << c.screen.y << " size " << c.size.x;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.screen.x << "," << c.screen.y << " size " << c.size.x;
    }
    // Four cases and four reads: each call asks once and nothing is cached, so an area that moves
    // or resizes is followed.
    EXPECT_EQ(reads, 4) << "the rectangle is asked for anew on every read";
    EXPECT_EQ(area.Camera(), camera);
}

class WorkInputModuleTest : public Testing::UITestCanvas {};

// Both rectangles carry an image that can be hit, so the layer alone decides: work objects on
// Default do not count as interface.
TEST_F(WorkInputModuleTest, PointerIsOverANodeOnlyOffTheDefaultLayer) {
    auto* input = Platform::Node::Create("WorkInput")->AddComponent<WorkInputModule>();
    EXPECT_FALSE(input->IsPointerOverNode()) << "no event system";
    auto* module = Platform::Node::Create("Module")->AddComponent<CustomStandaloneInputModule>();
    input->m_eventSystem = module;
    EXPECT_FALSE(input->IsPointerOverNode()) << "no pointer yet";
    Platform::Node* header = MakeRect("Header", {0, 0}, {100, 100});
    header->AddComponent<Platform::UI::Image>();
    Platform::Node* work = MakeRect("Work", {200, 0}, {100, 100});
    work->AddComponent<Platform::UI::Image>();
    header->SetLayer(Layers::UI().Index());
    work->SetLayer(Layers::Default().Index());
    Step();
    struct Case {
        glm::vec2 at;
        bool over;
    };
    for (const Case& c : {Case{{50, 50}, true}, Case{{250, 50}, false}}) {
        Platform::UITestInput::Press(c.at, 0);
        Step();
        EXPECT_EQ(input->IsPointerOverNode(), c.over) << c.at.x;
        // Released and stepped so that the next case starts without a held press.
        Platform::UITestInput::Release(c.at, 0);
        Step();
    }
}

// Both waits are measured against the engine's clock, and the limit of 600 steps keeps a wait that
// never ends from hanging the test.
TEST(WorkMixConst, CorrectWaitsRunOnGameTimeAndEndWithTheirComponent) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Controller");
    auto* component = node->AddComponent<Platform::Component>();
    struct Case {
        Platform::Task<> (*wait)(const Platform::Component*);
        double seconds;
    };
    for (const Case& c : {Case{&WorkMixConst::DelayCorrectSeconds, 1.0}, Case{&WorkMixConst::DelayCorrectSecondsShort, 0.5}}) {
        const double start = Platform::Time::time();
        Platform::Task<> wait = c.wait(component);
        ASSERT_TRUE(engine.RunUntil([&] { return wait.IsCompleted(); }, 600));
        EXPECT_EQ(wait.Status(), Platform::TaskStatus::Succeeded);
        EXPECT_NEAR(Platform::Time::time() - start, c.seconds, 0.05) << c.seconds;
    }
    // Stepped once so that the wait is under way when its node is destroyed; it must then end as
    // canceled within a few steps, not run out its second.
    Platform::Task<> cut = WorkMixConst::DelayCorrectSeconds(component);
    engine.Step();
    Platform::Destroy(node);
    ASSERT_TRUE(engine.RunUntil([&] { return cut.IsCompleted(); }, 10));
    EXPECT_EQ(cut.Status(), Platform::TaskStatus::Canceled);
    Platform::Task<> free = WorkMixConst::DelayCorrectSeconds(nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return free.IsCompleted(); }, 600)) << "without a component the wait still ends";
}

}  // namespace
}  // namespace MyProject
