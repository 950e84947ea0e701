// The additions up to one hundred on the built number-line, keypad and how-much-bigger kinds: each
// shipped row set up as its host sets it up, and the count-on screen 26 stepping by ten.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionLineStart.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore26/NumberAdditionCore26Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToHundred/Common/NumberAdditionUpToHundredUtils.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Core26 = NumberAdditionCore::NumberAdditionCore26::NumberAdditionCore26Controller;

// The numbers the title speaks, in order (the header voices between them left out).
std::vector<int> SpokenNumbers(const std::vector<std::string>& voiceFileNames) {
    std::vector<int> out;
    const std::string folder = "number_basic/";
    for (const std::string& voice : voiceFileNames)
        if (voice.rfind(folder, 0) == 0) out.push_back(std::stoi(voice.substr(folder.size(), 3)));
    return out;
}

int Numeral(const CoreBoard& board, int index) { return std::stoi(board.TextOf(("NumberLine/Numbers/Number" + std::to_string(index)).c_str())); }

int LineCount(const CoreBoard& board) {
    int count = 0;
    while (board.task->Find("NumberLine/Numbers/Number" + std::to_string(count))) ++count;
    return count;
}

std::vector<int> ButtonNumbers(const CoreBoard& board) {
    std::vector<int> out;
    for (NumberButton* button : board.task->GetComponentsInChildren<NumberButton>(false)) out.push_back(std::stoi(button->NumberText()->text()));
    std::sort(out.begin(), out.end());
    return out;
}

// What a row's screen must show for a problem left + right = total.
struct LineWork {
    const char* patternId;
    bool titleStartsWithTotal;               // the how-much-bigger title names the total first
    std::function<int(int left)> lineStart;  // the line's first numeral
    int step;
    // The buttons offered, sorted; empty for a screen without them.
    std::function<void(const std::vector<int>& shown, int left, int right, int total)> checkChoices;
};

int Zero(int) { return 0; }
int Tens(int left) { return left / 10 * 10; }
int TensAndOne(int left) { return left / 10 * 10 + 1; }

// Round tens: the total and two other tens at most two tens from it. The others are 10 to 90, while the
// total itself may be 100.
void RoundTens(const std::vector<int>& shown, int, int, int total) {
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), total), 1) << "the total once, for " << total;
    for (int n : shown) {
        EXPECT_EQ(n % 10, 0) << n;
        if (n == total) continue;
        EXPECT_GE(n, 10);
        EXPECT_LE(n, 90);
        EXPECT_LE(std::abs(n - total), 20) << n << " for " << total;
    }
}
// Five numbers around the total, the ones below 100.
void AroundTotal(const std::vector<int>& shown, int, int, int total) {
    std::vector<int> want;
    for (int n = total - 2; n <= total + 2; ++n)
        if (n > 0 && n < 100) want.push_back(n);
    EXPECT_EQ(shown, want) << "for " << total;
}
// The second addend and two more numbers next to it, below ten.
void Difference(const std::vector<int>& shown, int, int right, int) {
    EXPECT_EQ(shown.size(), 3u);
    for (int n : shown) {
        EXPECT_GT(n, 0);
        EXPECT_LT(n, 10);
        EXPECT_LE(std::abs(n - right), 2);
    }
}

const std::vector<LineWork>& LineWorks() {
    static const std::vector<LineWork> works{
        {"number_addition_round_number_26_1", false, Zero, 10, nullptr},
        {"number_addition_round_number_27_1", false, Zero, 10, RoundTens},
        {"number_addition_up_to_hundred_26_1", false, Tens, 1, nullptr},
        {"number_addition_up_to_hundred_27_1", false, Tens, 1, AroundTotal},
        {"number_addition_up_to_hundred_34_1", true, Tens, 1, Difference},
        {"number_addition_up_to_hundred_43_1", false, Tens, 1, nullptr},
        {"number_addition_up_to_hundred_44_1", false, TensAndOne, 1, nullptr},
    };
    return works;
}

// Every row's line starts where its family needs it and holds the left number and the total, and the
// buttons offer what its Part of the layout says, across the missions' tasks.
TEST(HundredLineKinds, EachRowPutsBothNumbersOnItsLineAndOffersItsChoices) {
    for (const LineWork& work : LineWorks()) {
        const TestSupport::ShippedWorkRow row(work.patternId);
        for (int taskId : {1, 12, 25, 38, 50}) {
            SCOPED_TRACE(std::string(work.patternId) + " task " + std::to_string(taskId));
            CoreBoard board(CoreBoard::TemplatePath{MyProject::WorkPatternTemplate::PathOf(row.Row())});
            auto* core = board.Core<IWorkMixPatternBase>();
            ASSERT_NE(core, nullptr);
            board.Finish(core->SetupAsync(row.Attach(WorkMixPatternSetupData(&board.host, WorkId("hundred_line"), MissionNumber((taskId + 4) / 5), taskId,
                                                                              (taskId - 1) % 5 + 1, false, true))));
            const std::vector<int> title = SpokenNumbers(board.host.title.voices);
            ASSERT_EQ(title.size(), 2u) << board.host.title.text;
            const int left = work.titleStartsWithTotal ? title[1] : title[0];
            const int total = work.titleStartsWithTotal ? title[0] : title[0] + title[1];
            const int right = total - left;
            const int start = work.lineStart(left);
            EXPECT_EQ(Numeral(board, 0), start);
            EXPECT_EQ(Numeral(board, 1) - Numeral(board, 0), work.step);
            const int count = LineCount(board);
            for (int number : {left, total}) {
                EXPECT_EQ((number - start) % work.step, 0) << number;
                EXPECT_GE(number, start);
                EXPECT_LT((number - start) / work.step, count) << number << " past the line's end";
            }
            if (work.checkChoices) {
                const std::vector<int> shown = ButtonNumbers(board);
                work.checkChoices(shown, left, right, total);
                const int answer = work.titleStartsWithTotal ? right : total;
                EXPECT_NE(std::find(shown.begin(), shown.end(), answer), shown.end()) << "no button answers " << answer;
            }
        }
    }
}

// The arrow's line starts one above the tens, so its first addend never ends in 0, and the drag is
// never shown, not even on the first task of a mission.
TEST(HundredLineKinds, TheArrowWorkNeverAsksALeftNumberEndingInNoughtAndShowsNoHint) {
    const TestSupport::ShippedWorkRow row("number_addition_up_to_hundred_44_1");
    std::set<int> lefts;
    for (int taskId = 1; taskId <= 50; ++taskId) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        CoreBoard board(CoreBoard::TemplatePath{MyProject::WorkPatternTemplate::PathOf(row.Row())});
        board.Finish(board.Core<IWorkMixPatternBase>()->SetupAsync(
            row.Attach(WorkMixPatternSetupData(&board.host, WorkId("hundred_line"), MissionNumber(1), taskId, 1, true, true))));
        const std::vector<int> title = SpokenNumbers(board.host.title.voices);
        ASSERT_EQ(title.size(), 2u);
        EXPECT_NE(title[0] % 10, 0) << title[0];
        lefts.insert(title[0]);
        EXPECT_FALSE(board.task->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying());
    }
    EXPECT_GT(lefts.size(), 20u) << "the left numbers vary";
}

// The arrow line's draw keeps to first addends that do not end in 0, lists only those as the task's
// problems, and fails naming the task and the number when a number's tens have no other.
TEST(HundredLineKinds, TheDrawFromOneAboveTheTensSkipsFirstAddendsEndingInNought) {
    namespace UpTo = NumberAdditionUpToHundred;
    Platform::Engine engine;
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    std::vector<WorkNumberAddition1PatternMaster> rows;
    for (int right : UpTo::RIGHT_NUMBERS) {
        rows.emplace_back(40, right);
        rows.emplace_back(41, right);
        rows.emplace_back(70, right);
    }
    const UpTo::Problems problems(std::move(rows));
    const UpTo::Tasks tasks({{1, {45}}, {4, {72}}});
    for (int k = 0; k < 16; ++k) EXPECT_EQ(UpTo::GetPatternMaster(tasks, problems, 1, 1).LeftNumber(), 41);
    EXPECT_EQ(UpTo::TaskProblems(tasks.All()[0], problems, 1).size(), 8u);
    EXPECT_EQ(UpTo::TaskProblems(tasks.All()[0], problems).size(), 16u) << "without the bound both tens rows count";
    EXPECT_EQ(UpTo::GetPatternMaster(tasks, problems, 4).LeftNumber(), 70);
    try {
        UpTo::GetPatternMaster(tasks, problems, 4, 1);
        ADD_FAILURE() << "a task whose tens hold only first addends ending in 0 was drawn";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("task 4, number 72"), std::string::npos) << e.what();
    }
}

// Layout 26 in steps of ten: each press moves the current number one step, values on the way are no
// misses, 0 hides the arrow, and plus stops at the last numeral.
TEST(HundredLineKinds, TheMakeItBiggerScreenStepsByTenBetweenNoughtAndItsLastNumeral) {
    {
        CoreBoard board("26");
        auto* core = board.Core<Core26>();
        board.Finish(core->SetupAsync(board.SetupData(), 30, 20, 50, 0, 10, 0.375f));
        EXPECT_EQ(board.TextOf("NumberLine/Numbers/Number10"), "100");
        Platform::Node* arrow = board.task->Find("Pointer/Arrow");
        EXPECT_NEAR(arrow->LocalPosition().x, board.task->Find("NumberLine/Numbers/Number3")->LocalPosition().x, 1e-3f) << "under 30";
        board.Tap(board.task->Find("Controls/PlusButton"));
        board.engine.Step(30);
        EXPECT_EQ(core->CurrentNumber(), 40);
        EXPECT_EQ(board.TextOf("Formula/Answer"), "40");
        EXPECT_NEAR(arrow->LocalPosition().x, board.task->Find("NumberLine/Numbers/Number4")->LocalPosition().x, 1e-3f) << "under 40";
        for (int press = 0; press < 5; ++press) {
            board.Tap(board.task->Find("Controls/MinusButton"));
            board.engine.Step(30);
        }
        EXPECT_EQ(core->CurrentNumber(), 0) << "minus stops at 0";
        EXPECT_NEAR(arrow->GetComponent<Platform::SpriteRenderer>()->color().a, 0.0f, 1e-3f) << "no arrow at 0";
        board.Tap(board.task->Find("Controls/PlusButton"));
        board.engine.Step(30);
        EXPECT_EQ(core->CurrentNumber(), 10);
        EXPECT_NEAR(arrow->GetComponent<Platform::SpriteRenderer>()->color().a, 1.0f, 1e-3f) << "the arrow is back under 10";
        EXPECT_TRUE(board.host.answers.empty()) << "no value on the way is a miss";
        for (int press = 0; press < 4; ++press) {
            board.Tap(board.task->Find("Controls/PlusButton"));
            board.engine.Step(2);
        }
        board.Settle();
        EXPECT_EQ(board.host.answers, std::vector<bool>{true});
        EXPECT_EQ(board.TextOf("Formula/Answer"), "50");
    }
    {
        // Started on the last numeral: plus has nowhere to go, minus and plus come back to it.
        CoreBoard board("26");
        auto* core = board.Core<Core26>();
        board.Finish(core->SetupAsync(board.SetupData(), 100, 0, 100, 0, 10, 0.375f));
        board.Tap(board.task->Find("Controls/PlusButton"));
        board.engine.Step(30);
        EXPECT_EQ(core->CurrentNumber(), 100) << "plus stops at the last numeral, (labels - 1) x step";
        EXPECT_TRUE(board.host.answers.empty());
        board.Tap(board.task->Find("Controls/MinusButton"));
        board.engine.Step(30);
        board.Tap(board.task->Find("Controls/PlusButton"));
        board.Settle();
        EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    }
}

// A problem whose left number or total has no numeral on the line is refused before any screen is
// built, naming the work and the task.
TEST(HundredLineKinds, AProblemOffItsLineIsRefusedNamingTheWorkAndTask) {
    const TestSupport::ShippedWorkRow row("number_addition_up_to_hundred_26_1");
    struct Case {
        int left, right, start, step, count;
        bool fits;
    };
    const Case cases[]{
        {43, 5, 40, 1, 11, true},    {43, 7, 40, 1, 11, true},   {43, 8, 40, 1, 11, false},  // the last numeral, one past it
        {43, 5, 44, 1, 11, false},                                                              // the left number below the start
        {30, 20, 0, 10, 11, true},   {90, 10, 0, 10, 11, true},  {35, 20, 0, 10, 11, false}, // tens; a left number between steps
        {30, 20, 0, 10, 5, false},                                                              // a line too short for the total
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " + " + std::to_string(c.right) + " from " + std::to_string(c.start) + " by " + std::to_string(c.step));
        const WorkMixPatternSetupData data = row.Attach(WorkMixPatternSetupData(nullptr, WorkId("hundred_line"), MissionNumber(3), 12, 2, false, false));
        const WorkNumberAddition1PatternMaster problem(c.left, c.right);
        if (c.fits) {
            EXPECT_NO_THROW(NumberAdditionLineStart::Check(data, problem, c.start, c.step, c.count));
            continue;
        }
        try {
            NumberAdditionLineStart::Check(data, problem, c.start, c.step, c.count);
            ADD_FAILURE() << "not refused";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(row.Row().Id()), std::string::npos) << message;
            EXPECT_NE(message.find("task 12"), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace MyProject
