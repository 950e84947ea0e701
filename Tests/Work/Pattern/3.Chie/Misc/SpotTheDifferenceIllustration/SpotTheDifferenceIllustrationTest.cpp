// The spot-the-difference illustration works: the pattern rows they refuse at load, where the touch area
// and the rings stand over a difference, and the taps each screen takes, the mirror work's only after its
// picture has turned.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Support/SoundLog.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/CircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/RedCircleLineRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceIllustration/Scripts/Common/IllustrationPatterns.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceIllustration/Scripts/SpotTheDifferenceIllustration/SpotTheDifferenceIllustrationController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceIllustration/Scripts/SpotTheDifferenceIllustrationFlip1/SpotTheDifferenceIllustrationFlip1Controller.h"

namespace MyProject::SpotTheDifferenceIllustration {
namespace {

using AudioSeam::SeType;
using KanaCoreTest::KanaCoreBoard;
using SpotTheDifferenceIllustrationFlip::SpotTheDifferenceIllustrationFlip1::SpotTheDifferenceIllustrationFlip1Controller;

constexpr const char* kPlain = "spot_the_difference_illustration_1";
constexpr const char* kFlip = "spot_the_difference_illustration_flip_1";

// Builds a row whose pictures and centre (1, -0.5) are fixed, so that a case varies only the size
// of the difference and the hint position.
WorkSpotTheDifferenceIllustration1PatternMaster Pattern(int id, float sizeX, float sizeY, std::string position) {
    return WorkSpotTheDifferenceIllustration1PatternMaster(id, "spot_the_change", "001_1", "spot_the_change", "001_2", 1.0f, -0.5f, sizeX, sizeY,
                                                           std::move(position));
}

TEST(SpotTheDifferenceIllustrationCheck, ATaskWithNoPatternIsRefusedNamingItAndAnUnknownHintPositionIsNoHint) {
    // A null refusal means the row must be accepted; otherwise it is text that the error message
    // must contain.
    struct Case { std::vector<int> ids; const char* position; const char* refusal; };
    const Case cases[] = {
        {{1, 2}, "UP", nullptr},
        {{1}, "NONE", nullptr},
        {{2}, "CENTER", nullptr},
        // A position that names no place is no hint (the hint reads it as NONE), not a refused row.
        {{1, 2}, "TOP", nullptr},
        {{2}, "up", nullptr},
        {{2}, "", nullptr},
        {{}, "UP", "tasks task 6: no pattern"},
        {{3}, "UP", "tasks task 6: no picture pair 3"},
    };
    // Each case gets one task, id 6, and two patterns, ids 1 and 2. Only pattern 2 carries the
    // position under test, and id 3 names a pattern that is not in the table.
    for (const Case& c : cases) {
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(6, c.ids)});
        const PatternTable patterns(std::vector<WorkSpotTheDifferenceIllustration1PatternMaster>{Pattern(1, 1, 1, "LEFT"), Pattern(2, 1, 1, c.position)});
        // Stays empty when Check accepts the tables, so one string covers both outcomes. An
        // exception of another type is not caught here and fails the test.
        std::string refusal;
        try {
            Check(tasks, "tasks", patterns, "patterns");
        } catch (const Platform::InvalidOperationException& e) {
            refusal = e.what();
        }
        if (!c.refusal) {
            EXPECT_EQ(refusal, "") << c.position;
            continue;
        }
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.position << ": " << refusal;
    }
}

TEST(SpotTheDifferenceIllustrationCheck, EveryShippedRowPassesItsCheck) {
    // Declared before the loop, so the shipped root stays in force while each row and its tables
    // are read and released.
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    for (const char* work : {kPlain, kFlip}) {
        const TestSupport::ShippedWorkRow row(work);
        WorkRowTables tables(row.Row());
        // The table paths are passed along because Check puts them into its message, as in "tasks
        // task 6: no pattern" above.
        EXPECT_NO_THROW(Check(tables.Get<WorkTaskPatternMaster>("tasks"), row.Row().TablePath("tasks"),
                              tables.Get<WorkSpotTheDifferenceIllustration1PatternMaster>("patterns"), row.Row().TablePath("patterns")))
            << work;
    }
}

TEST(SpotTheDifferenceIllustrationPlace, TheTouchAreaIsNeverSmallerThanAFingerAndTheRingsClearTheDifferenceHidden) {
    // Each side of the touch area is raised to at least 1.5 on its own: 0.4 x 2.0 becomes 1.5 x
    // 2.0. The radius is half the longer side of the difference plus 0.25, so 2.0 gives 1.25. It
    // follows the real size and not the raised one: 0.2 x 0.2 gives 0.35.
    struct Case { float sizeX, sizeY; glm::vec2 area; float radius; };
    for (const Case c : {Case{0.4f, 2.0f, {1.5f, 2.0f}, 1.25f}, Case{3.0f, 1.0f, {3.0f, 1.5f}, 1.75f}, Case{0.2f, 0.2f, {1.5f, 1.5f}, 0.35f}}) {
        // A new board for each case keeps the size and radius set by one case out of the next.
        KanaCoreBoard board;
        board.Place<SpotTheDifferenceIllustrationController>("Work/Common/SpotTheDifference/SpotTheDifferenceIllustration");
        auto* area = board.task->Find("Board/Left/Picture/Correct")->GetComponent<Platform::BoxCollider2D>();
        auto* rings = board.task->Find("Board/Left/Picture/Circle")->GetComponent<WisdomSelectPart1::RedCircleLineRenderer>();
        PlaceDifference(Pattern(1, c.sizeX, c.sizeY, "UP"), area, rings);
        const std::string at = std::to_string(c.sizeX) + " x " + std::to_string(c.sizeY);
        EXPECT_EQ(area->size(), c.area) << at;
        EXPECT_EQ(glm::vec2(area->GetNode()->LocalPosition()), glm::vec2(1.0f, -0.5f)) << at;
        EXPECT_EQ(glm::vec2(rings->GetNode()->LocalPosition()), glm::vec2(1.0f, -0.5f)) << at;
        // The rings are hidden by a scale of zero, not by switching the node off, which is why
        // Shown below reads the scale.
        EXPECT_EQ(glm::vec2(rings->GetNode()->LocalScale()), glm::vec2(0.0f)) << at << ": hidden until found";
        for (const CircleLineRenderer* circle : rings->GetNode()->GetComponentsInChildren<CircleLineRenderer>(true))
            EXPECT_FLOAT_EQ(circle->Radius(), c.radius) << at;
    }
}

// A board that opens a work from its shipped row. The row is kept as a member because it has to
// outlast Open, and opening another work on the same screen replaces it.
struct Screen : KanaCoreBoard {
    template <class Controller>
    Controller* Open(const char* work, int taskId = 1) {
        // The row comes first because it supplies the template path. The controller is then
        // placed, and its setup is awaited before anything can be tapped.
        row = std::make_unique<TestSupport::ShippedWorkRow>(work);
        auto* controller = Place<Controller>(row->Row().Kind().templatePath);
        Await(controller->SetupAsync(row->Attach(SetupData(taskId))));
        return controller;
    }
    // Hidden rings have scale 0 and found ones are scaled up, so the halfway mark tells them apart
    // without asking for an exact final scale.
    bool Shown(const char* rings) const { return task->Find(rings)->LocalScale().x > 0.5f; }
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
};

TEST(SpotTheDifferenceIllustrationScreen, TheDifferenceOnEitherPictureRingsBothAndATapElsewhereIsOneMiss) {
    // Each side gets a fresh screen, since a right answer ends the task.
    for (const char* correct : {"Board/Left/Picture/Correct", "Board/Right/Picture/Correct"}) {
        Screen screen;
        screen.Open<SpotTheDifferenceIllustrationController>(kPlain);
        EXPECT_NE(screen.task->Find("Board/Left/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite(),
                  screen.task->Find("Board/Right/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite())
            << "the two pictures of the pair";
        // Lets the entrance play out, because the positions compared next are only meaningful once
        // the pictures have arrived.
        screen.engine.Step(60);
        const auto leftBox = screen.task->Find("Board/Left/Picture")->GetComponent<Platform::SpriteRenderer>()->bounds();
        const auto rightBox = screen.task->Find("Board/Right/Picture")->GetComponent<Platform::SpriteRenderer>()->bounds();
        // The right edge of the left picture must lie left of the left edge of the right one. This
        // gap is what the tap on Board below relies on to hit neither picture.
        EXPECT_LT(leftBox.max().x, rightBox.min().x) << "after the entrance the pictures stand apart";
        EXPECT_GT(leftBox.extents.x, 3.0f) << "and are drawn";
        // Started after the entrance, so the counts cover only the sounds that follow the taps.
        TestSupport::SoundLog sounds;
        screen.TapNode(screen.task->Find("Board"));
        ASSERT_TRUE(screen.UntilFree());
        EXPECT_EQ(screen.host->answers, std::vector<bool>{false}) << "the gap between the pictures is a miss";
        EXPECT_EQ(sounds.Count(SeType::IN_CORRECT), 1);
        EXPECT_FALSE(screen.Shown("Board/Left/Picture/Circle") || screen.Shown("Board/Right/Picture/Circle")) << "the rings stay hidden";
        // The miss does not end the task: the same screen still takes the right tap, which is why
        // the answers read false, then true.
        screen.TapNode(screen.task->Find(correct));
        ASSERT_TRUE(screen.UntilAnswers(2)) << correct;
        EXPECT_EQ(screen.host->answers, (std::vector<bool>{false, true})) << correct;
        EXPECT_EQ(sounds.Count(SeType::CORRECT), 1) << correct;
        EXPECT_TRUE(screen.Shown("Board/Left/Picture/Circle") && screen.Shown("Board/Right/Picture/Circle")) << correct << ": rings on both pictures";
    }
}

TEST(SpotTheDifferenceIllustrationFlip, TapsBeforeTheTurnHasEndedDoNothingAndTheMirrorShowsTheChangeOnlyPastTheHalfTurn) {
    Screen screen;
    auto* controller = screen.Open<SpotTheDifferenceIllustrationFlip1Controller>(kFlip);
    auto* left = screen.task->Find("Board/Left")->GetComponent<Platform::SpriteRenderer>();
    auto* right = screen.task->Find("Board/RotateBase2/Mirror")->GetComponent<Platform::SpriteRenderer>();
    // Kept as the reference for the whole test: any other sprite on the mirror counts as the
    // changed picture.
    const auto first = left->sprite();
    EXPECT_EQ(right->sprite(), first) << "both start on the first picture";
    TestSupport::SoundLog sounds;
    // The turn is started but not awaited, so that a tap can be made while it is still running.
    Platform::Task<> turn = controller->OnAfterPlayInAsync();
    // Mid-turn the hit areas have not settled: a tap now is neither right nor wrong.
    screen.TapNode(screen.task->Find("Board"));
    ASSERT_TRUE(screen.UntilFree());
    EXPECT_TRUE(screen.host->answers.empty());
    EXPECT_EQ(sounds.Count(SeType::IN_CORRECT) + sounds.Count(SeType::CORRECT), 0);
    // The first flag starts true and drops for good at the first frame that breaks the rule. The
    // second proves that the first picture was seen during the turn at all.
    bool changedPastHalf = true, sawFirstFirst = false;
    Platform::Node* base = screen.task->Find("Board/RotateBase2");
    // The frame limit keeps a turn that never completes from hanging the test.
    for (int frame = 0; frame < 600 && !turn.IsCompleted(); ++frame) {
        screen.engine.Step();
        float angle = base->LocalEulerAngles().y;
        // Brings the angle into 0 to 360, so that -90 reads as 270 and is not mistaken for an
        // angle below 90.
        if (angle < 0.0f) angle += 360.0f;
        // The angle falls during the turn, so past halfway means 90 or less. The extra half degree
        // allows for rounding: the changed picture at 90.3 passes, at 120 it fails.
        if (right->sprite() != first) changedPastHalf = changedPastHalf && angle <= 90.5f;
        else sawFirstFirst = true;
    }
    turn.GetResult();
    EXPECT_TRUE(sawFirstFirst) << "the first picture shows while the turn is above 90 degrees";
    EXPECT_TRUE(changedPastHalf) << "the changed picture shows only past the half turn";
    // Needed beside the flag, which would also stay true if the picture had never changed.
    EXPECT_NE(right->sprite(), first);
    EXPECT_TRUE(controller->IsEntered());

    // The same tap that was ignored during the turn now counts as a miss.
    screen.TapNode(screen.task->Find("Board"));
    ASSERT_TRUE(screen.UntilFree());
    EXPECT_EQ(screen.host->answers, std::vector<bool>{false}) << "after the turn a tap elsewhere is a miss";
    screen.TapNode(screen.task->Find("Board/RotateBase2/Mirror/Correct"));
    ASSERT_TRUE(screen.UntilAnswers(2, 1200));
    EXPECT_EQ(screen.host->answers, (std::vector<bool>{false, true}));
    EXPECT_NEAR(base->LocalEulerAngles().y, 180.0f, 0.5f) << "turned back";
    // The left picture ends fully transparent and the mirror fully opaque, so only the changed
    // picture is left to see.
    EXPECT_EQ(left->color().a, 0.0f) << "the turns end on the changed picture";
    EXPECT_EQ(right->color().a, 1.0f);
}

TEST(SpotTheDifferenceIllustrationFlip, NoPatternRepeatsInASceneWhileUnusedOnesRemain) {
    // One screen serves all five tasks, because the memory of used patterns has to carry over from
    // one to the next.
    Screen screen;
    std::set<std::string> shown;
    for (int task = 1; task <= 5; ++task) {
        screen.Open<SpotTheDifferenceIllustrationFlip1Controller>(kFlip, task);
        shown.insert(WorkPlayerSupport::ShownPicturePath(screen.task->Find("Board/Left")));
    }
    // The set drops duplicates, so a single repeated picture would leave four entries.
    EXPECT_EQ(shown.size(), 5u);
}

}  // namespace
}  // namespace MyProject::SpotTheDifferenceIllustration
