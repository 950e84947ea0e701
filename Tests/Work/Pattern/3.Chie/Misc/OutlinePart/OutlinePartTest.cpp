// The outline-part work: one line on the card for each outline of the part's picture (a part of two
// things gives two), a picture without an outline refused naming it, the hand on task 1 only, and the
// task rows' check at load.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OutlinePart/Scripts/OutlinePart1/OutlinePart1Controller.h"

namespace MyProject::OutlinePart::OutlinePart1 {
namespace {

// Reads the lines the card carries on the open task. Card/Lines must exist there, because the node
// found is used without a check; the tests therefore call this only after the task is ready.
std::vector<Platform::LineRenderer*> CardLines(Platform::Node* task) {
    std::vector<Platform::LineRenderer*> lines;
    for (auto* line : task->Find("Card/Lines")->GetComponentsInChildren<Platform::LineRenderer>(false)) lines.push_back(line);
    return lines;
}

TEST(OutlinePartOutlines, EveryOutlineOfThePartIsALineAndAPictureWithoutOneIsRefused) {
    // The corners are listed without repeating the first one at the end, and the comparison with
    // outlines[0] below expects them back in just that form.
    const std::vector<glm::vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<glm::vec2> triangle{{2, 0}, {3, 0}, {2.5f, 1}};
    // Two points enclose no area, so this shape must be skipped: beside the square it leaves one
    // outline, and alone it leaves none, which is a refusal.
    const std::vector<glm::vec2> speck{{5, 5}, {5.1f, 5}};
    struct Case {
        const char* what;
        std::vector<std::vector<glm::vec2>> shapes;
        size_t outlines;
    };
    // An outlines value of 0 does not mean an empty result: it marks a row for which Outlines must
    // throw.
    const Case cases[] = {
        {"one thing", {square}, 1},
        {"two things", {square, triangle}, 2},
        {"a speck of two points is no outline", {square, speck}, 1},
        {"nothing", {}, 0},
        {"only a speck", {speck}, 0},
    };
    for (const Case& c : cases) {
        Platform::Sprite sprite(Platform::Texture2D::Create(10, 10), Platform::Rect{0, 0, 10, 10});
        // The name is set because the refusal has to carry it; the catch below searches the
        // message for it.
        sprite.SetName("part_fixture");
        sprite.OverridePhysicsShape(c.shapes);
        if (c.outlines == 0) {
            try {
                (void)OutlinePart1Controller::Outlines(sprite);
                // Reached only when Outlines returned instead of throwing. The failure is not
                // fatal, so the remaining rows still run.
                ADD_FAILURE() << c.what << ": taken";
            } catch (const Platform::InvalidOperationException& e) {
                EXPECT_NE(std::string(e.what()).find("part_fixture has no outline"), std::string::npos) << c.what << ": " << e.what();
            }
            continue;
        }
        const auto outlines = OutlinePart1Controller::Outlines(sprite);
        // Must be fatal: the next check reads outlines[0], which does not exist in an empty
        // result.
        ASSERT_EQ(outlines.size(), c.outlines) << c.what;
        // In each row that gets here the square is the first shape, so this shows that order and
        // corners are kept, and that with the speck beside it the square is the one that stays.
        EXPECT_EQ(outlines[0], square) << c.what;
    }
}

TEST(OutlinePartPlay, ACardOfTwoOutlinesCarriesTwoLinesAndTheHandShowsOnTaskOneOnly) {
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    // The draw is random; a fixed seed makes the missions played show the same parts every run.
    Sorvel::RandomUtils::InitState(7);
    // The largest number of lines seen on one card over the fifty tasks played (ten missions of
    // five). It proves at the end that a part with several outlines really came up.
    size_t most = 0;
    for (int mission = 1; mission <= 10; ++mission) {
        ASSERT_TRUE(player.Open(WorkId("outline_part_1"), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task")) << player.Failure() << " " << mission << "-" << task;
            player.Step(30);
            Platform::Node* root = player.TaskRoot();
            // The hand is tied to the first task of the first mission: task 1 of mission 2 must
            // already be without it.
            EXPECT_EQ(root->GetComponentInChildren<DragTutorial>()->IsPlaying(), mission == 1 && task == 1) << mission << "-" << task;
            const std::vector<Platform::LineRenderer*> lines = CardLines(root);
            ASSERT_GE(lines.size(), 1u);
            // Each line is a whole outline of its own.
            for (size_t i = 0; i < lines.size(); ++i) {
                // The number of positions is the same for each line, however many corners the
                // picture has.
                EXPECT_EQ(lines[i]->positionCount(), 192);
                // Compares the line with those before it, so each pair is checked once and a
                // single line has nothing to compare. Two lines drawn from the same outline would
                // start at the same point and fail here.
                for (size_t j = 0; j < i; ++j) EXPECT_NE(lines[i]->GetPositions().front(), lines[j]->GetPositions().front());
            }
            most = std::max(most, lines.size());
            // Solves the task, which is what lets the wait at the top of the loop reach the next
            // one. After task 5 the mission is finished before another is opened.
            Platform::UITestInput::DragTo(root->Find("Card"), root->Find("Correct/Illustration/Drop"), 10);
        }
        player.Finish();
    }
    // Parts of two things apart (two balloons, two stars, ...) or of pieces apart (a sun's rays) show a line each.
    EXPECT_GE(most, 2u);
}

TEST(OutlinePartRows, ATaskWithoutAPartIsRefusedNamingIt) {
    // The table holds pattern 1 alone, so a task that names 1 is good and one that names 4 points
    // at nothing.
    const MasterTableObject<WorkShadowPart1PatternMaster> patterns(
        std::vector<WorkShadowPart1PatternMaster>{WorkShadowPart1PatternMaster(1, "outline_part_1", "park", "park_2", 1.0f, 1.0f, {}, 0.0f, 0, 0)});
    struct Case {
        const char* what;
        WorkTaskPatternMaster task;
        std::string fault;
    };
    const Case cases[] = {
        {"a good task", WorkTaskPatternMaster(1, {1}), ""},
        {"no pattern", WorkTaskPatternMaster(2, {}), "tasks task 2: no pattern"},
        {"a missing pattern", WorkTaskPatternMaster(3, {1, 4}), "tasks task 3: no picture pair 4"},
    };
    for (const Case& c : cases) {
        // Each row gets a table of its own, so a refusal can come only from that row.
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{c.task});
        try {
            OutlinePart1Controller::Check(tasks, "tasks", patterns);
            // Reached only when Check let the row through, so a row that expects a fault fails
            // here.
            EXPECT_EQ(c.fault, "") << c.what;
        } catch (const Platform::InvalidOperationException& e) {
            // A search for an empty text succeeds at position 0 of any message, which would let a
            // refused good row pass. Searching for a control character instead makes that row
            // fail.
            EXPECT_NE(std::string(e.what()).find(c.fault.empty() ? "\x01" : c.fault), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject::OutlinePart::OutlinePart1
