// The spot-the-change work on its shipped template: the shipped rows, rows refused at load, the touch
// area and rings sized to the change, the change running only after the play-in and on unscaled time,
// and a wrong and a right tap.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Aha/Aha1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Pattern = WorkSpotTheDifferenceIllustration1PatternMaster;
using Task = WorkTaskPatternMaster;

constexpr float kPictureWidth = 10.24f, kPictureHeight = 6.4f;

std::shared_ptr<const Aha1Controller::Table> Tasks(std::vector<Task> rows) { return std::make_shared<const Aha1Controller::Table>(std::move(rows)); }
std::shared_ptr<const Aha1Controller::PatternTable> Patterns(std::vector<Pattern> rows) {
    return std::make_shared<const Aha1Controller::PatternTable>(std::move(rows));
}
// A thin change right of the middle, on the shipped pictures of the first scene.
Pattern Thin() { return Pattern(1, "spot_the_change", "001_1", "spot_the_change", "001_2", 2.0f, -0.5f, 0.4f, 2.0f, "RIGHT"); }
// The shipped row: its template, tables and title.
TestSupport::ShippedWorkRow Shipped() { return TestSupport::ShippedWorkRow("aha_1_1"); }

TEST(Aha1, EveryShippedTaskHasPicturesWhoseChangeLiesOnThemAndTenMissionsOfFive) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped = Shipped();
    const auto tasks = Task::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("patterns"));
    EXPECT_NO_THROW(Aha1Controller::Validate(*tasks, shipped.Row().TablePath("tasks"), *patterns));
    const std::set<std::string> parts{"UP", "DOWN", "LEFT", "RIGHT", "CENTER"};
    for (const Pattern& p : *patterns) {
        EXPECT_LE(std::abs(p.OffsetX()) + p.SizeX() / 2, kPictureWidth / 2) << p.PatternId();
        EXPECT_LE(std::abs(p.OffsetY()) + p.SizeY() / 2, kPictureHeight / 2) << p.PatternId();
        EXPECT_TRUE(parts.count(p.CorrectPosition())) << p.PatternId();
        ASSERT_EQ(p.SpritePaths().size(), 2u);
        EXPECT_NE(p.SpritePaths()[0], p.SpritePaths()[1]);
    }
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("aha_1", tasks->All());
}

TEST(Aha1, ATaskWithoutAPictureToShowIsRefusedNamingIt) {
    KanaCoreBoard board;
    struct Case { Task bad; const char* message; };
    for (const Case& c : {Case{Task(3, {}), "the given task table task 3: no pattern"},
                          Case{Task(4, {1, 9}), "the given task table task 4: no picture pair 9"}}) {
        auto* work = board.Place<Aha1Controller>(Shipped().Row().Kind().templatePath);
        try {
            work->SetMasterTables(Tasks({Task(1, {1}), c.bad}), Patterns({Thin()}));
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

struct AhaBoard : KanaCoreBoard {
    Aha1Controller* Setup() {
        work = Place<Aha1Controller>(shipped.Row().Kind().templatePath);
        work->SetMasterTables(Tasks({Task(1, {1})}), Patterns({Thin()}));
        // With the host's play-in signals, which grow the picture in; the change waits for OnAfterPlayInAsync.
        Await(work->SetupAsync(shipped.Attach(SetupData(1))));
        return work;
    }
    void PlayIn() {
        auto playIn = work->OnAfterPlayInAsync();
        EXPECT_TRUE(Finish(playIn));
    }
    float FrontAlpha() const { return work->m_frontSpriteRenderer->color().a; }
    TestSupport::ShippedWorkRow shipped = Shipped();
    Aha1Controller* work = nullptr;
};

// A change of 0.4 by 2.0 gets a touch area of 1.5 by 2.0 and rings of radius 1.0 + the offset, hidden.
TEST(Aha1, TheTouchAreaAndTheRingsAreSizedToTheChange) {
    AhaBoard board;
    Aha1Controller* work = board.Setup();
    EXPECT_EQ(work->m_correctBoxCollider2D->size(), glm::vec2(1.5f, 2.0f));
    EXPECT_EQ(glm::vec2(work->m_correctBoxCollider2D->GetNode()->LocalPosition()), glm::vec2(2.0f, -0.5f));
    for (const auto& circle : work->m_circleLineRenderers) EXPECT_FLOAT_EQ(circle->Radius(), 1.0f + work->m_circleSizeOffset);
    EXPECT_EQ(work->m_tweenScaleOneShot2->GetNode()->LocalScale().x, 0.0f);
    EXPECT_EQ(board.FrontAlpha(), 0.0f);
    EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Row().Title().voices);
}

// Before the play-in the change stands still; after it, it runs even with the game clock stopped.
TEST(Aha1, TheChangeRunsAfterThePlayInOnUnscaledTime) {
    AhaBoard board;
    board.Setup();
    board.engine.Step(60);
    EXPECT_EQ(board.FrontAlpha(), 0.0f) << "no change before the play-in";
    board.PlayIn();
    Platform::Time::SetTimeScale(0.0f);
    board.engine.Step(60);
    const float shown = board.FrontAlpha();
    Platform::Time::SetTimeScale(1.0f);
    EXPECT_GT(shown, 0.2f);
    EXPECT_LT(shown, 1.0f);
}

// A tap beside the change is one miss and the change goes on; a tap on it rings it, stops the change
// and shows the two pictures in turn, ending on the first, before the right answer.
TEST(Aha1, AWrongTapIsOneMissAndTheRightOneRingsTheChange) {
    AhaBoard board;
    Aha1Controller* work = board.Setup();
    board.PlayIn();
    board.engine.Step(30);
    board.TapNode(work->m_spriteParent->Find("Back"));  // the middle of the picture, left of the change
    ASSERT_TRUE(board.UntilFree());
    board.engine.Step(2);
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_TRUE(work->IsChangeRunning());

    board.TapNode(work->m_correctButton->GetNode());
    board.engine.Step(30);
    EXPECT_FALSE(work->IsChangeRunning());
    EXPECT_NEAR(work->m_tweenScaleOneShot2->GetNode()->LocalScale().x, 1.0f, 0.01f);
    ASSERT_TRUE(board.UntilAnswers(2, 600));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(work->m_backSpriteRenderer->color().a, 1.0f);
    EXPECT_EQ(board.FrontAlpha(), 0.0f);
}

// A hint the child has opened stays over the picture while the right answer shows the change.
TEST(Aha1, AnOpenedHintStaysThroughTheRightAnswer) {
    AhaBoard board;
    Aha1Controller* work = board.Setup();
    board.PlayIn();
    Platform::Node* button = work->GetNode()->Find("Hint/Button");
    Platform::Node* pictures = work->GetNode()->Find("Hint/Sprites");
    ASSERT_TRUE(button && pictures);
    ASSERT_TRUE(board.engine.RunUntil([&] { return button->ActiveInHierarchy(); }, 60 * 60)) << "the hint button shows up";
    board.engine.Step(60);
    board.TapNode(button);
    board.engine.Step(10);
    ASSERT_TRUE(pictures->ActiveInHierarchy()) << "a tap on the hint button opens the hint";
    board.TapNode(work->m_correctButton->GetNode());
    ASSERT_TRUE(board.UntilAnswers(1, 600));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_TRUE(pictures->ActiveInHierarchy());
}

}  // namespace
}  // namespace MyProject
