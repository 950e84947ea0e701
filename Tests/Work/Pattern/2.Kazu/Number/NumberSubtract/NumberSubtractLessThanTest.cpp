// The less-than works on the line from 1 to 9: their problems, rows a line from 1 could not answer
// refused naming the row, and a task of each played on its shipped template.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineRunTime.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan2/NumberSubtractLessThan2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan5/NumberSubtractLessThan5Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberButton;
using MyProject::WorkNumberSubtractLessThan1Master;
namespace LessThan = MyProject::NumberSubtractLessThan;

TEST(NumberSubtractLessThan, LeftNumbersDoNotRepeatAndEveryResultIsOnTheLine) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    std::set<int> lefts;
    for (int id = 1; id <= 3; ++id) {  // mission 1 asks 3, 4 and 5
        const auto p = LessThan::PickProblem("Master/work_number_subtract_less_than_1", "Master/work_number_subtract_1_pattern", id);
        EXPECT_TRUE(p.RightNumber() >= 1 && p.ResultNumber() >= 1 && p.LeftNumber() <= 9) << p.FormulaTextWithResultNumber();
        lefts.insert(p.LeftNumber());
    }
    EXPECT_EQ(lefts, (std::set<int>{3, 4, 5}));
}

TEST(NumberSubtractLessThan, ARowWhoseAnswerHasNoNumeralOnTheLineIsRefusedNamingTheRow) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = MyProject::WorkNumberSubtract1PatternMasterTableObject::Load("Master/work_number_subtract_1_pattern");
    // A left number of 1 leaves only 1 - 1 = 0, which a line from 1 cannot show; 12 is past its end.
    for (const std::vector<int>& lefts : {std::vector<int>{5, 1}, std::vector<int>{12}, std::vector<int>{}}) {
        const std::vector<WorkNumberSubtractLessThan1Master> tasks{WorkNumberSubtractLessThan1Master(1, {4}, {1}),
                                                                   WorkNumberSubtractLessThan1Master(6, lefts, {1})};
        try {
            LessThan::CheckTasks(tasks, "Master/work_number_subtract_less_than_1", *problems);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("work_number_subtract_less_than_1: task 6"), std::string::npos) << e.what();
        }
    }
}

TEST(NumberSubtractLessThan2, AWrongButtonIsAMissAndTheRightOneHopsBackFromTheLeftNumber) {
    Board board;
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    auto* controller =
        board.Make<LessThan::NumberSubtractLessThan2::NumberSubtractLessThan2Controller>("Work/Common/NumberSubtract/NumberSubtractLessThan2");
    MyProject::WorkMixPatternSetupData data(&board.host, MyProject::WorkId("number_subtract_less_than_2"), MyProject::MissionNumber(1), 46, 1, false, false);
    auto setup = controller->SetupAsync(data);
    board.Await(setup);
    const int left = std::stoi(TextOf(board.root->Find("Formula/Left")->GetComponent<Platform::TextBase>()));
    const int right = std::stoi(TextOf(board.root->Find("Formula/Right")->GetComponent<Platform::TextBase>()));
    EXPECT_EQ(board.host.title.text, "<style=em>" + std::to_string(left) + "</style> より  <style=em>" + std::to_string(right) +
                                         "</style> ちいさい  かずを  えらんでね");
    EXPECT_EQ(board.host.title.voiceFileNames.back(), "work_header_kazu_1/039_work_header_kazu_1.ogg");
    const auto buttons = Shown<NumberButton>(board.root);
    ASSERT_EQ(buttons.size(), 3u);
    NumberButton* rightButton = ButtonShowing(board.root, left - right);
    ASSERT_NE(rightButton, nullptr);
    board.Tap((*std::find_if(buttons.begin(), buttons.end(), [&](NumberButton* b) { return b != rightButton; }))->GetNode());
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
    Platform::UITestInput::Tap(rightButton->GetNode());
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(TextOf(board.root->Find("Formula/Question")->GetComponent<Platform::TextBase>()), std::to_string(left - right));
    const auto& arrows = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberArrows();
    for (int i = 0; i < static_cast<int>(arrows.size()); ++i)
        EXPECT_EQ(arrows[static_cast<size_t>(i)]->ArrowSpriteRenderer()->color().a > 0.5f, left - right - 1 <= i && i < left - 1) << i;
}

TEST(NumberSubtractLessThan5, FeedsCoreTwoOnTheLineFromOneAndTheCanvasReportsTheWrittenAnswer) {
    HandwritingBoard board;
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    auto* controller =
        board.Make<LessThan::NumberSubtractLessThan5::NumberSubtractLessThan5Controller>("Work/Common/NumberSubtract/NumberSubtractLessThan5");
    MyProject::WorkMixPatternSetupData data(&board.host, MyProject::WorkId("number_subtract_less_than_5"), MyProject::MissionNumber(1), 41, 1, false, false);
    auto setup = controller->SetupAsync(data);
    board.Await(setup);
    const int left = std::stoi(TextOf(board.root->Find("Core/Formula/Left")->GetComponent<Platform::TextBase>()));
    const int right = std::stoi(TextOf(board.root->Find("Core/Formula/Right")->GetComponent<Platform::TextBase>()));
    EXPECT_GE(left - right, 1) << "the line starts at 1";
    EXPECT_EQ(board.Model(), std::to_string(left - right));
    board.Write(left - right);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
}

}  // namespace
