#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/PlayedDevices.h"
#include "Tests/Work/TestWork/TestChoiceLevel.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;


// The rows' ids for naming the cases; only the processes that play a level pay for finding finders.
const std::vector<std::string>& RowIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out{TestLevel::TEST_LEVEL_ID};
        for (std::string& id : ShippedLevelIds()) out.push_back(std::move(id));
        return out;
    }();
    return ids;
}

class PlayableLevelTest : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {};

// Every question is answered once, the second one wrong: the scene keeps each result in order, the
// store keeps the right ones as the child's best, and the result screen shows a cell per question
// marked as it was answered.
TEST_P(PlayableLevelTest, EveryQuestionIsAnsweredOnceAndTheRunIsStoredAndShown) {
    const size_t row = std::get<0>(GetParam());
    ASSERT_LT(row, PlayableLevels().size());
    const PlayableLevel& level = PlayableLevels()[row];
    ASSERT_EQ(level.levelId, RowIds()[row]);
    ASSERT_NE(level.finder, nullptr) << level.unanswered;
    ASSERT_GE(level.questionCount, 2) << level.levelId;
    const PlayedAs& as = kPlayedDevices[std::get<1>(GetParam())];
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    player.PlayAs(as.device);
    const WorkPlayerSupport::LevelResult result = player.Play(level.levelId, level.finder(), {true, false});
    Platform::Log::SetEcho(true);
    const std::string where = level.levelId + " " + as.name;
    EXPECT_EQ(result.failure, "") << where;
    std::vector<R> expected(static_cast<size_t>(level.questionCount), R::CORRECT);
    expected[1] = R::INCORRECT;
    EXPECT_EQ(result.answered, expected) << where;
    EXPECT_EQ(result.storedCorrectCount, level.questionCount - 1) << where;
    EXPECT_EQ(result.cellResults, expected) << where;
}

class LevelResultDialogTest : public ::testing::TestWithParam<size_t> {};

// The families whose cells show the whole question and answer, with no dialog behind them.
constexpr const char* kNoDialogFamilies[] = {"draw_point", "draw_square", "pattern_select", "same_select", "shadow_select"};

// A tap on the wrongly answered question's cell opens its dialog on the result screen; the cells of the
// families above open nothing.
TEST_P(LevelResultDialogTest, TheWrongCellOpensItsDialog) {
    const PlayableLevel& level = PlayableLevels()[GetParam()];
    ASSERT_NE(level.finder, nullptr) << level.unanswered;
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    const WorkPlayerSupport::LevelResult result = player.Play(level.levelId, level.finder(), {true, false});
    Platform::Log::SetEcho(true);
    ASSERT_EQ(result.failure, "") << level.levelId;
    ASSERT_GE(result.cellNodes.size(), 2u) << level.levelId;
    Platform::Node* parent = Platform::UITestInput::Find("ResultDialogParent");
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->ChildCount(), 0) << level.levelId;
    ASSERT_TRUE(player.Player().WaitUntil([] { return !TapBlocker::IsBlock(); }, 200000, "the result screen to take taps"));
    player.Player().Step(30);
    // Some cells take the tap on a button of their own, the others as a whole.
    Platform::Node* button = result.cellNodes[1]->Find("Button");
    if (!button) button = result.cellNodes[1];
    bool takesNoTap = false;
    for (const char* family : kNoDialogFamilies) takesNoTap = takesNoTap || level.levelId.rfind(family, 0) == 0;
    if (takesNoTap) {
        Platform::UITestInput::Tap(button);
        player.Player().Step(60);
        EXPECT_EQ(parent->ChildCount(), 0) << level.levelId;
        return;
    }
    Platform::UITestInput::Tap(button);
    const bool opened = player.Player().WaitUntil(
        [parent] {
            for (int i = 0; i < parent->ChildCount(); ++i)
                if (parent->GetChild(i)->ActiveInHierarchy()) return true;
            return false;
        },
        2000, "the result dialog");
    EXPECT_TRUE(opened) << level.levelId;
}

// The shipped levels; the tests' own level has no dialog template.
INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelResultDialogTest, ::testing::Range<size_t>(1, RowIds().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return RowIds()[info.param]; });

INSTANTIATE_TEST_SUITE_P(EveryLevel, PlayableLevelTest,
                         ::testing::Combine(::testing::Range<size_t>(0, RowIds().size()), ::testing::Range<size_t>(0, kPlayedDeviceCount)),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                             return RowIds()[std::get<0>(info.param)] + "_" + kPlayedDevices[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace MyProject
