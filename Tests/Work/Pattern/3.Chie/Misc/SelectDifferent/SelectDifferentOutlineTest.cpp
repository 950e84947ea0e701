// The odd-one-out works by outline and by shadow on their shipped template and rows: rows refused at
// load, the lines drawn, and what a wrong and a right tap turn the pictures into.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectDifferent/SelectDifferentFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/SelectDifferentOutline/SelectDifferentOutlineController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Controller = SelectDifferentOutline::SelectDifferentOutlineController;
using Task = WorkTaskChoiceCountPatternMaster;
using Pair = WorkShadowSame1PatternMaster;
using TestSupport::ExpectRefusal;

const char* kTemplate = "Work/Common/SelectDifferent/SelectDifferentOutline";

// Only the id and the two picture names vary between cases; the remaining values are the same
// throughout, so they cannot explain why one row is refused and another accepted.
Pair PairOf(int id, const char* a, const char* b) { return Pair(id, a, b, 1.0f, 1.0f, 2, 1.0f, 2); }

// The first case is the accepted baseline, and each later one departs from it in a single respect
// besides its task id. A refusal is therefore tied to one rule, such as 9 buttons against a limit
// of 8.
TEST(SelectDifferentOutlineRows, ARowATaskCouldNotPlayIsRefusedNamingItsTableAndTaskOrPattern) {
    struct Case {
        Task task;
        Pair pair;
        const char* message;  // nullptr: accepted
    };
    for (const Case& c : {Case{Task(1, 4, {1}), PairOf(1, "1", "2"), nullptr},
                          Case{Task(2, 9, {1}), PairOf(1, "1", "2"), "tasks task 2: 9 buttons, the screen shows 1 to 8"},
                          Case{Task(3, 4, {}), PairOf(1, "1", "2"), "tasks task 3: no pattern"},
                          Case{Task(4, 4, {7}), PairOf(1, "1", "2"), "tasks task 4: no pattern 7 in patterns"},
                          Case{Task(5, 4, {1}), PairOf(1, "1", "1"), "patterns pattern 1: the two pictures are one, 1, so no odd one"},
                          Case{Task(6, 4, {1}), PairOf(1, "1", "no-such"), "patterns pattern 1: no catalogue picture no-such"}})
        ExpectRefusal([&] { Controller::Check(MasterTableObject<Task>({c.task}), "tasks", MasterTableObject<Pair>({c.pair}), "patterns", 8); },
                      c.message);
}

// Both works draw on the same pair table, so a change to one of its rows can break either of them.
TEST(SelectDifferentOutlineContent, EveryShippedTaskPassesItsChecksAndEachWorkPlaysTenMissionsOfFive) {
    const auto pairs = Pair::LoadTableObject("Master/work_shadow_same_1_pattern");
    for (const char* work : {"select_different_outline_1", "select_different_shadow_1"}) {
        const auto tasks = Task::LoadTableObject(std::string("Master/work_") + work);
        EXPECT_NO_THROW(Controller::Check(*tasks, work, *pairs, "pairs", 8));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, tasks->All());
    }
}

// Puts a work's shipped row on the template and records its buttons. Setup is awaited before the
// buttons are read, as the odd one is told from the names and sprites on show. That lookup ignores
// colour, so it works while the pictures are still transparent or black.
struct Screen : KanaCoreBoard {
    explicit Screen(const char* work) : row(work) {
        controller = Place<Controller>(kTemplate);
        Await(controller->SetupAsync(row.Attach(SetupData(16))));  // mission 4: four buttons
        buttons = SelectDifferentFinder::Buttons(task);
        odd = SelectDifferentFinder::OddButton(task);
    }
    // Dereferences the node without a check, so it is only for buttons that have a
    // "ScaleBase/Picture" child.
    static Platform::SpriteRenderer* Picture(Platform::Node* button) { return button->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>(); }
    // A button that is not the odd one: the first, or the last when the first is odd. With four
    // buttons and the odd one at index 0 it gives index 3. It needs at least two buttons.
    Platform::Node* Common() const { return buttons.front() == odd ? buttons.back() : buttons.front(); }
    TestSupport::ShippedWorkRow row;
    Controller* controller = nullptr;
    std::vector<Platform::Node*> buttons;
    Platform::Node* odd = nullptr;
};

TEST(SelectDifferentOutlineScreen, EveryOutlineIsOneColourOfAllItsPointsAndThePicturesShowOnlyOnceTheOddOneIsFound) {
    Screen s("select_different_outline_1");
    ASSERT_EQ(s.buttons.size(), 4u);
    ASSERT_NE(s.odd, nullptr);
    EXPECT_EQ(s.host->title.text, s.row.Title({}).text);
    // A set keeps equal colours once, so four lines of one colour leave a size of 1. Alpha is left
    // out of the comparison.
    std::set<std::vector<float>> colours;
    for (Platform::Node* button : s.buttons) {
        const auto* line = button->GetComponentInChildren<Platform::LineRenderer>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->positionCount(), s.controller->m_segments);
        const Platform::Color c = line->startColor();
        colours.insert({c.r, c.g, c.b});
        EXPECT_EQ(Screen::Picture(button)->color().a, 0.0f) << "hidden until the answer";
    }
    EXPECT_EQ(colours.size(), 1u) << "one colour for every line of a screen";

    s.TapNode(s.Common());
    // The wrong tap has to be fully handled before the next tap is sent, otherwise the answers
    // could not be told apart.
    ASSERT_TRUE(s.UntilFree());
    EXPECT_EQ(s.host->answers, (std::vector<bool>{false}));
    // Longer than the 40 steps in which the right tap finishes its fade below, so a fade wrongly
    // started by this tap would have shown by now.
    s.engine.Step(60);
    for (Platform::Node* button : s.buttons) EXPECT_EQ(Screen::Picture(button)->color().a, 0.0f) << "a wrong tap shows nothing";
    s.TapNode(s.odd);
    s.engine.Step(40);  // past the 0.375 s fade-in, within the 1 s wait
    for (Platform::Node* button : s.buttons) EXPECT_EQ(Screen::Picture(button)->color().a, 1.0f);
    // The one answer so far is the false from the wrong tap; the true is added only when the wait
    // ends, which the next line runs up to.
    EXPECT_EQ(s.host->answers.size(), 1u) << "the task ends after the wait";
    ASSERT_TRUE(s.UntilAnswers(2));
    EXPECT_EQ(s.host->answers.back(), true);
}

// Here the colour changes and not the alpha: the pictures are opaque throughout, tinted black
// until the right tap and white afterwards. A white tint leaves a sprite in its own colours.
TEST(SelectDifferentOutlineScreen, ShadowsStayBlackAfterAWrongTapAndTurnIntoThePicturesAfterTheRightOne) {
    Screen s("select_different_shadow_1");
    ASSERT_NE(s.odd, nullptr);
    const Platform::Color black(0, 0, 0, 1), white(1, 1, 1, 1);
    for (Platform::Node* button : s.buttons) {
        EXPECT_EQ(Screen::Picture(button)->color(), black);
        EXPECT_FALSE(button->GetComponentInChildren<Platform::LineRenderer>()) << "no lines on the shadow screen";
    }
    s.TapNode(s.Common());
    ASSERT_TRUE(s.UntilFree());
    for (Platform::Node* button : s.buttons) EXPECT_EQ(Screen::Picture(button)->color(), black);
    s.TapNode(s.odd);
    // The step count must fall after the turn ends and before the wait does. Fewer steps could
    // catch a colour between black and white, and many more would let the second answer in and
    // fail the check on the answers below.
    s.engine.Step(35);  // past the 0.5 s turn
    for (Platform::Node* button : s.buttons) EXPECT_EQ(Screen::Picture(button)->color(), white);
    EXPECT_EQ(s.host->answers, (std::vector<bool>{false})) << "then the 1 s wait";
    ASSERT_TRUE(s.UntilAnswers(2));
    EXPECT_EQ(s.host->answers.back(), true);
}

}  // namespace
}  // namespace MyProject
