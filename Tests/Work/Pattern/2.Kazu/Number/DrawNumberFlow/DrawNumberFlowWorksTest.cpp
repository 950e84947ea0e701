// The numeral-writing works on their shipped templates and rows, in front of a recording host: what each
// screen asks and shows, which numerals the canvas weighs, the correct presentations and their lengths,
// and the load checks of the task tables.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/DrawNumberFlow/DrawNumberFlowFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Master/Generated/WorkNumberDrawNumberMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/Common/DrawNumberRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSample/DrawNumberSampleController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSelectCountCore/DrawNumberSelectCountCoreController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSelectLargeNumber1/DrawNumberSelectLargeNumber1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSubtraction1/DrawNumberSubtraction1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSubtraction2/DrawNumberSubtraction2Controller.h"

namespace MyProject {
namespace {

using AdditionCoreTest::HandwritingBoard;
using DrawNumberSelectCountCore::DrawNumberSelectCountCoreController;

// A work's shipped template set up for one task id with its shipped row, as the host hands it.
class DrawNumberFlowWorks : public ::testing::Test {
protected:
    template <class Controller>
    Controller* Open(const std::string& workId) {
        work = std::make_unique<TestSupport::ShippedWorkRow>(workId);
        if (board.root) Platform::DestroyImmediate(board.root);
        board.root = Platform::Instantiate(*Platform::Resources::Load<Platform::TemplateAsset>(work->Row().Kind().templatePath));
        board.host.answers.clear();
        return board.root->GetComponent<Controller>();
    }
    WorkMixPatternSetupData Data(int taskId) {
        return work->Attach(WorkMixPatternSetupData(&board.host, WorkId(work->Row().Id()), MissionNumber(1), taskId, 1, false, false));
    }
    template <class Controller>
    Controller* SetUpTask(const std::string& workId, int taskId) {
        Controller* controller = Open<Controller>(workId);
        auto setup = controller->SetupAsync(Data(taskId));
        board.Await(setup);
        return controller;
    }
    // Frames from the complete tap to the host's answer.
    int FramesToAnswer(int number) {
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(board.root, std::to_string(number));
        WorkPlayerSupport::DrawStrokes(board.engine, strokes);
        Platform::UITestInput::Tap(board.Canvas()->GetNode()->Find("Root/CompleteButton"));
        int frames = 0;
        while (board.host.answers.empty() && frames < 1200) {
            board.engine.Step();
            ++frames;
        }
        return frames;
    }

    HandwritingBoard board;
    std::unique_ptr<TestSupport::ShippedWorkRow> work;
};

TEST_F(DrawNumberFlowWorks, TheModelWorkAsksForItsTaskIdReadsItAndAnswersASecondAfterIt) {
    auto* sample = SetUpTask<DrawNumberSample::DrawNumberSampleController>("draw_number_sample", 3);
    const WorkTitle title = work->Title({{"number", "3", VoiceUtils::GetVoiceFileName(3)}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
    EXPECT_EQ(board.Model(), "3");
    EXPECT_TRUE(sample->m_strokeOrderSpriteRenderer->IsVisible()) << "the model of 3 shows";
    const size_t weighed = board.Canvas()->PatternCount();
    const int stops = board.host.stops;
    ASSERT_TRUE(sample->m_sampleButton->Click());
    board.engine.Step(2);
    EXPECT_GT(board.host.stops, stops) << "the model button reads the numeral over the title";
    const int frames = FramesToAnswer(3);
    EXPECT_GE(frames, 60) << "the model hops and a second passes before the answer";
    EXPECT_LT(frames, 120);
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});

    // Matched alone, a 3 took a written 1 or 4 as right: the model work weighs 3 against 2 and 4, as the
    // count work does.
    SetUpTask<DrawNumberSelectCountCoreController>("draw_number_select_count_3", 3);
    EXPECT_EQ(board.Canvas()->PatternCount(), weighed);
    EXPECT_EQ(board.Model(), "3");
}

TEST_F(DrawNumberFlowWorks, TheFormulaAsksForItsResultAndTheReadOutEndsThreeAndAHalfSecondsOn) {
    auto* formula = SetUpTask<DrawNumberSubtraction1::DrawNumberSubtraction1Controller>("draw_number_subtraction_1", 1);
    const int result = DrawNumberFlowFinders::ShownAnswer(board.root);
    ASSERT_GE(result, 0);
    EXPECT_EQ(board.Model(), std::to_string(result));
    EXPECT_NE(formula->m_correctFormulaText->text().find('?'), std::string::npos);
    EXPECT_EQ(board.host.title.text, work->Title({}).text);
    const int frames = FramesToAnswer(result);
    EXPECT_EQ(formula->m_correctFormulaText->text(), std::to_string(result)) << "the result takes the question mark's place";
    // The correct wait, five read-out steps of 0.4 s, and the last half second.
    EXPECT_GE(frames, static_cast<int>(3.5 * 60)) << frames;
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
}

TEST_F(DrawNumberFlowWorks, TheSplitAsksForTheMissingPartWhichShowsOnlyOnceSolved) {
    auto* split = SetUpTask<DrawNumberSubtraction2::DrawNumberSubtraction2Controller>("draw_number_subtraction_2", 1);
    const int whole = std::stoi(split->m_totalNumberText->text());
    const int missing = whole - std::stoi(split->m_leftNumberText->text());
    EXPECT_EQ(board.Model(), std::to_string(missing));
    const WorkTitle title = work->Title({{"whole", std::to_string(whole), VoiceUtils::GetVoiceFileName(whole)}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices) << "the whole's voice, then the question";
    Platform::Node* answer = split->m_rightNumberText->AsComponent()->GetNode();
    EXPECT_FLOAT_EQ(answer->LocalScale().x, 0.0f) << "the answer stays hidden under the question mark";
    FramesToAnswer(missing);
    EXPECT_FLOAT_EQ(answer->LocalScale().x, 1.0f);
    EXPECT_FALSE(split->m_questionText->AsComponent()->GetNode()->ActiveSelf());
}

TEST_F(DrawNumberFlowWorks, ACountShowsThatManyCountingPicturesAtItsScale) {
    struct Case { int count; float scale; };
    for (const Case c : {Case{4, 1.5f}, Case{7, 1.0f}, Case{9, 1.0f}, Case{1, 1.5f}}) {
        SCOPED_TRACE(c.count);
        auto* core = SetUpTask<DrawNumberSelectCountCoreController>("draw_number_select_count_3", c.count);
        const auto& pictures = core->m_spriteButtonLayout->SpriteButtons();
        EXPECT_EQ(static_cast<int>(pictures.size()), c.count);
        EXPECT_EQ(DrawNumberFlowFinders::ShownAnswer(board.root), c.count);
        EXPECT_FLOAT_EQ(core->m_spriteButtonBase->LocalScale().x, c.scale);
        for (const auto* picture : pictures) {
            // Left of the canvas and inside the work area, whatever the scale.
            const glm::vec3 at = picture->GetNode()->Position();
            EXPECT_TRUE(at.x > -8.2f && at.x < -1.0f && at.y > -3.2f && at.y < 3.3f) << at.x << ", " << at.y;
        }
        EXPECT_EQ(board.Model(), std::to_string(c.count));
    }
    // Tapping copies C, A, C, B shows 1, 2, 1, 3.
    auto* core = SetUpTask<DrawNumberSelectCountCoreController>("draw_number_select_count_3", 3);
    const auto& pictures = core->m_spriteButtonLayout->SpriteButtons();
    std::vector<int> shown;
    for (size_t i : {2u, 0u, 2u, 1u}) {
        board.Tap(pictures[i]->GetNode());
        shown.push_back(AdditionCoreTest::NumbersShown({pictures[i]})[0]);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 1, 3}));
}

TEST_F(DrawNumberFlowWorks, ACountOfNoneShowsNoPictureYetNamesOneAndAnswersAfterOneWait) {
    auto* core = Open<DrawNumberSelectCountCoreController>("draw_number_select_count_1");
    auto setup = core->SetupAsync(Data(1), 0);
    board.Await(setup);
    EXPECT_TRUE(core->m_spriteButtonLayout->SpriteButtons().empty());
    bool named = false;
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
        named = named || (picture.IsUseWorkNumber() && board.host.title.text == work->Title({{"name", picture.Name(), picture.VoiceFileName()}}).text);
    EXPECT_TRUE(named) << "the title names a counting picture: " << board.host.title.text;
    const int frames = FramesToAnswer(0);
    EXPECT_GE(frames, 60);
    EXPECT_LT(frames, 120) << "no counting sequence, one correct wait";
}

TEST_F(DrawNumberFlowWorks, TheLargestOrSmallestByTwosOfTaskIdsIsAsked) {
    struct Case { int taskId; const char* titleCase; };
    // Tasks 37 and 39 show five numbers.
    for (const Case c : {Case{1, "largest"}, Case{2, "largest"}, Case{3, "smallest"}, Case{4, "smallest"}, Case{5, "largest"}, Case{37, "largest"},
                         Case{39, "smallest"}}) {
        SCOPED_TRACE(c.taskId);
        auto* work1 = SetUpTask<DrawNumberSelectLargeNumber1::DrawNumberSelectLargeNumber1Controller>("draw_number_select_large_number_1", c.taskId);
        EXPECT_EQ(board.host.title.text, work->Title({}, c.titleCase).text);
        std::vector<int> numbers;
        for (const auto* button : work1->NumberButtons()) numbers.push_back(std::stoi(button->m_numberText->text()));
        ASSERT_FALSE(numbers.empty());
        if (c.taskId > 35) {
            EXPECT_EQ(numbers.size(), 5u);
        }
        for (const auto* button : work1->NumberButtons()) {
            // Left of the canvas and inside the work area.
            const glm::vec3 at = button->GetNode()->Position();
            EXPECT_TRUE(at.x > -8.2f && at.x < -1.0f && at.y > -3.2f && at.y < 3.3f) << at.x << ", " << at.y;
        }
        const int asked = std::string(c.titleCase) == "largest" ? *std::ranges::max_element(numbers) : *std::ranges::min_element(numbers);
        EXPECT_EQ(board.Model(), std::to_string(asked));
        // A tap on a number reads it and answers nothing.
        board.Tap(work1->NumberButtons()[0]->GetNode());
        EXPECT_TRUE(board.host.answers.empty());
    }
}

TEST(DrawNumberRows, TheLoadChecksNameTheTableAndTask) {
    using DrawNumberFlow::DrawNumberRows;
    const std::vector<WorkNumberDrawNumberSubtraction1Master> facts{{1, {0, 1, 2}, {2, 3}}, {2, {0, 10}, {10}}};
    TestSupport::ExpectRefusal([&] { DrawNumberRows::Check("Master/t", std::span(facts).first(1)); }, nullptr);
    TestSupport::ExpectRefusal([&] { DrawNumberRows::Check("Master/t", facts); }, "Master/t task 2: no fact with left and subtrahend 1 to 9");
    struct CountCase { std::vector<int> counts; const char* message; };
    for (const CountCase& c : {CountCase{{0, 9}, nullptr}, CountCase{{}, "Master/t task 1: no count"},
                               CountCase{{3, 10}, "Master/t task 1: the count 10 is no digit"}}) {
        const std::vector<WorkNumberDrawNumberSelectCountMaster> rows{{1, c.counts}};
        TestSupport::ExpectRefusal([&] { DrawNumberRows::Check("Master/t", rows); }, c.message);
    }
    struct LargeCase { std::vector<int> numbers, counts; const char* message; };
    for (const LargeCase& c : {LargeCase{{0, 9}, {1, 5}, nullptr}, LargeCase{{1, 2}, {6}, "Master/t task 1: the count 6 is not 1 to 5"},
                               LargeCase{{1, 2}, {0}, "Master/t task 1: the count 0 is not 1 to 5"},
                               LargeCase{{1, 12}, {2}, "Master/t task 1: the number 12 is no digit"},
                               LargeCase{{}, {2}, "Master/t task 1: no numbers or no counts"}}) {
        const std::vector<WorkNumberDrawNumberSelectLargeNumberMaster> rows{{1, c.numbers, c.counts}};
        TestSupport::ExpectRefusal([&] { DrawNumberRows::Check("Master/t", rows); }, c.message);
    }
}

TEST(DrawNumberRows, AFactNeverSubtractsFromTenOrSubtractsNothing) {
    // A row listing 10 and the results 0 to 9 still draws only written facts, 0 results included.
    Platform::Engine engine;  // the no-repeat memory is the running engine's
    const WorkNumberDrawNumberSubtraction1Master row(1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    bool zero = false;
    for (int k = 0; k < 200; ++k) {
        const NumberSubtractDatas::Data& fact = DrawNumberFlow::DrawFact(row);
        ASSERT_TRUE(fact.LeftNumber >= 1 && fact.LeftNumber <= 9 && fact.RightNumber >= 1 && fact.RightNumber <= 9)
            << fact.LeftNumber << "-" << fact.RightNumber;
        zero = zero || fact.ResultNumber == 0;
    }
    EXPECT_TRUE(zero) << "a result of 0 can come up";
}

}  // namespace
}  // namespace MyProject
