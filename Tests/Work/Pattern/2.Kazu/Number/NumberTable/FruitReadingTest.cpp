// The reading screens played through the host. The difference question names the fruit with more
// first when it asks for more (its word in red) and the one with fewer first otherwise, and a right
// answer counts the difference on the shorter row's empty cells, up to the longer row's end.
#include <algorithm>
#include <array>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTable/FruitTableFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject {
namespace {

TEST(FruitReading, TheDifferenceQuestionNamesItsFruitsInOrderAndCountsOnTheEmptyCells) {
    Platform::Log::SetEcho(false);
    const WorkRow& row = *WorkRows::FindShipped("number_table_15");
    // The question carries these words inside a colour tag, so they are wrapped the same way
    // before being searched for.
    const std::string more = ColorTagExtensionMethods::MarkAsRed(row.String("more"));
    const std::string fewer = ColorTagExtensionMethods::MarkAsRed(row.String("fewer"));
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_table_15"), MissionNumber(6))) << player.Failure();
    // Index 0 counts the questions that ask for fewer and index 1 those that ask for more; after
    // five tasks each must have come up.
    std::array<int, 2> asked{};
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) {
        SCOPED_TRACE("task " + std::to_string(taskNumber));
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(taskNumber); }, TestSupport::kWorkerWaitFrames, "the task")) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        const std::array<int, 2> counts{FruitTableFinders::CellsShown(task, 0), FruitTableFinders::CellsShown(task, 1)};
        // Equal counts would leave neither row as the larger one, and the order of the names could
        // not be judged.
        ASSERT_NE(counts[0], counts[1]);
        const int larger = counts[0] > counts[1] ? 0 : 1;
        const std::string question = task->Find("Question")->GetComponent<Platform::TextBase>()->text();
        const bool asksMore = question.find(more) != std::string::npos;
        // Comparing the two searches for inequality demands exactly one of the words: a question
        // with both or with neither fails.
        EXPECT_NE(asksMore, question.find(fewer) != std::string::npos) << question;
        ++asked[asksMore ? 1 : 0];
        // The first name is the fruit whose row has more when more is asked.
        const int first = asksMore ? larger : 1 - larger;
        // Position 0 means that the question opens with this name, with nothing in front of it.
        EXPECT_EQ(question.find(FruitTableFinders::FruitName(task, first)), 0u) << question;

        Platform::Node* right = FruitTableFinders::Difference().right(task);
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::Tap(right);
        // Lets the counting run after the tap, so the effects are there when the row's children
        // are read.
        player.Step(150);
        const int shorter = 1 - larger;
        Platform::Node* shorterRow = task->Find("Table/Row" + std::to_string(shorter));
        std::vector<float> xs;
        for (int i = 0; i < shorterRow->ChildCount(); ++i) {
            Platform::Node* child = shorterRow->GetChild(i);
            // Only active nodes count, which leaves out an inactive node of the same name.
            if (child->Name() == "EffectSource" && child->ActiveSelf()) xs.push_back(child->LocalPosition().x);
        }
        // Sorted so that the comparison does not depend on the order in which the effects were
        // added.
        std::ranges::sort(xs);
        ASSERT_EQ(static_cast<int>(xs.size()), counts[larger] - counts[shorter]);
        // A cell's x equals its column, counted from 0. With rows of 3 and 5 the filled cells of
        // the shorter row end at 2, so the effects must stand at 3 and 4.
        for (size_t j = 0; j < xs.size(); ++j) EXPECT_FLOAT_EQ(xs[j], static_cast<float>(counts[shorter] + static_cast<int>(j)));
        // The fifth task is the last one played here, so there is no next task to wait for.
        if (taskNumber < 5) {
            ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(taskNumber + 1); }, TestSupport::kWorkerWaitFrames, "the next task")) << player.Failure();
        }
    }
    EXPECT_GT(asked[0], 0);
    EXPECT_GT(asked[1], 0);
    EXPECT_EQ(player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
