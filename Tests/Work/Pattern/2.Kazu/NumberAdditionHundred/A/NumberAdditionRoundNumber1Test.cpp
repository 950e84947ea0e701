// Layout 1 of the additions up to one hundred on its shipped template and rows, one kind for both
// families: the groups each family draws, the right answer's gather and count, the misses, the choices
// and the rows it refuses.
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionHundredRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber1/NumberAdditionRoundNumber1Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberButton;
using MyProject::SpriteButtonWithNumberSimple;
using MyProject::WorkNumberAddition1PatternMaster;
using Layout1 = MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber1::NumberAdditionRoundNumber1Controller;

constexpr const char* kTemplate = "Work/Common/NumberAdditionHundred/NumberAdditionRoundNumber1";
constexpr const char* kRoundNumber = "number_addition_round_number_1_1";
constexpr const char* kUpToHundred = "number_addition_up_to_hundred_1_1";

struct Layout1Board : Board {
    Layout1* Build(const char* patternId, int left, int right) {
        Layout1* layout = Make<Layout1>(kTemplate);
        kindRow = std::make_unique<TestSupport::ShippedWorkRow>(patternId);
        auto setup = layout->SetupAsync(Setup(), WorkNumberAddition1PatternMaster(left, right));
        Await(setup);
        return layout;
    }
    size_t ShownUnder(const std::string& path) { return Shown<SpriteButtonWithNumberSimple>(root->Find(path)).size(); }
    // Taps the button of n and runs frames until the host has had an answer.
    void Answer(int n) {
        NumberButton* button = ButtonShowing(root, n);
        ASSERT_NE(button, nullptr) << n;
        const size_t before = host.answers.size();
        Platform::UITestInput::Tap(button->GetNode());
        ASSERT_TRUE(engine.RunUntil([&] { return host.answers.size() > before; }, 3'000)) << "no answer for " << n;
    }
};

std::vector<int> Steps(int from, int to, int step) {
    std::vector<int> out;
    for (int n = from; n <= to; n += step) out.push_back(n);
    return out;
}

// Round tens draw both addends in ten pictures; otherwise the first addend's tens and ones apart and
// the second addend in one pictures. Either way the numbers stand under the groups and the title
// starts with the thing drawn, spoken first.
TEST(NumberAdditionRoundNumber1, EachFamilyDrawsItsGroups) {
    struct Case {
        const char* row;
        int left, right;
        size_t leftGroup, leftTens, leftOnes, rightGroup;
    };
    for (const Case& c : {Case{kRoundNumber, 20, 30, 2, 0, 0, 3}, Case{kRoundNumber, 90, 10, 9, 0, 0, 1}, Case{kUpToHundred, 30, 6, 0, 3, 0, 6},
                          Case{kUpToHundred, 34, 5, 0, 3, 4, 5}}) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.left) + "+" + std::to_string(c.right));
        Layout1Board board;
        board.Build(c.row, c.left, c.right);
        EXPECT_EQ(board.ShownUnder("LeftGroup"), c.leftGroup);
        EXPECT_EQ(board.ShownUnder("LeftTens"), c.leftTens);
        EXPECT_EQ(board.ShownUnder("LeftOnes"), c.leftOnes);
        EXPECT_EQ(board.ShownUnder("RightGroup"), c.rightGroup);
        EXPECT_EQ(TextOf(board.root->Find("LeftNumber")->GetComponent<Platform::TextBase>()), std::to_string(c.left));
        EXPECT_EQ(TextOf(board.root->Find("RightNumber")->GetComponent<Platform::TextBase>()), std::to_string(c.right));
        EXPECT_EQ(Shown<NumberButton>(board.root->Find("Buttons")).size(), 3u);
        EXPECT_NE(ButtonShowing(board.root, c.left + c.right), nullptr) << "the total is among the buttons";

        const MyProject::WorkTitle rowTitle = board.kindRow->Title({{"picture", "", "picture.ogg"}});
        const std::string& title = board.host.title.text;
        ASSERT_GT(title.size(), rowTitle.text.size());
        EXPECT_EQ(title.substr(title.size() - rowTitle.text.size()), rowTitle.text);
        const auto& things = MyProject::UpToHundredSpriteMasterTable::All();
        const auto thing = std::find_if(things.begin(), things.end(), [&](const auto& t) { return title.rfind(t.Name(), 0) == 0; });
        ASSERT_NE(thing, things.end()) << "the title starts with the name of a thing: " << title;
        EXPECT_EQ(board.host.title.voiceFileNames, (std::vector<std::string>{thing->VoiceFileName(), rowTitle.voices[1]}));
    }
}

// Round tens, 20 + 30: the five bundles gather into the frame and are counted 10 to 50 by the step, all
// of it before the one right answer reaches the host, with taps still blocked.
TEST(NumberAdditionRoundNumber1, ARoundTotalOfFiftyCountsByTensBeforeItsOneAnswer) {
    Layout1Board board;
    board.Build(kRoundNumber, 20, 30);
    board.Answer(50);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    EXPECT_TRUE(board.host.blockedAtRightAnswer);
    EXPECT_EQ(board.ShownUnder("GatherFrame"), 5u) << "every bundle moved into the frame";
    EXPECT_EQ(CountShown(board.root->Find("GatherFrame")), Steps(10, 50, 10));
    auto* mark = ButtonShowing(board.root, 50)->GetNode()->GetComponentInChildren<MyProject::TweenCheckmark>(true);
    EXPECT_TRUE(mark && mark->GetNode()->ActiveInHierarchy());
    board.engine.Step(120);
    EXPECT_EQ(board.host.answers.size(), 1u) << "one answer only";
}

// A two-digit number and a one-digit one: the tens gather and count by ten, then the ones of both
// addends (the first's before the second's) count on from there.
TEST(NumberAdditionRoundNumber1, UpToHundredCountsTheTensThenTheOnes) {
    struct Case {
        int left, right;
    };
    for (const Case c : {Case{30, 6}, Case{34, 5}, Case{81, 1}}) {
        SCOPED_TRACE(std::to_string(c.left) + "+" + std::to_string(c.right));
        Layout1Board board;
        board.Build(kUpToHundred, c.left, c.right);
        const int total = c.left + c.right;
        board.Answer(total);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        const int tens = total / 10;
        EXPECT_EQ(CountShown(board.root->Find("GatherFrame/Tens")), Steps(10, tens * 10, 10));
        EXPECT_EQ(CountShown(board.root->Find("GatherFrame/Ones")), Steps(tens * 10 + 1, total, 1));
        EXPECT_EQ(board.ShownUnder("LeftOnes") + board.ShownUnder("RightGroup") + board.ShownUnder("LeftTens"), 0u) << "nothing left behind";
    }
}

// Every wrong tap is one miss; the screen stays as it was and taps come back.
TEST(NumberAdditionRoundNumber1, WrongTapsAreOneMissEach) {
    for (const char* row : {kRoundNumber, kUpToHundred}) {
        SCOPED_TRACE(row);
        Layout1Board board;
        board.Build(row, 40, row == kRoundNumber ? 20 : 2);
        for (NumberButton* button : Shown<NumberButton>(board.root->Find("Buttons")))
            if (TextOf(button->NumberText()) != std::to_string(row == kRoundNumber ? 60 : 42)) board.Tap(button->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false}));
        EXPECT_FALSE(MyProject::TapBlocker::IsBlock());
        EXPECT_EQ(board.ShownUnder("GatherFrame"), 0u) << "nothing gathered";
    }
}

// The choices by the row's family: near multiples of ten for round tens; otherwise within 2 of the
// total and inside its ten, never the next round ten.
TEST(NumberAdditionRoundNumber1, TheChoicesFollowTheFamily) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    struct Case {
        const char* row;
        int left, right;
        std::vector<int> allowed;
    };
    for (const Case& c : {Case{kRoundNumber, 80, 10, {70, 80, 90}}, Case{kRoundNumber, 10, 10, {10, 20, 30, 40}},
                          Case{kRoundNumber, 20, 80, {80, 90, 100}}, Case{kUpToHundred, 40, 1, {41, 42, 43}},
                          Case{kUpToHundred, 41, 8, {47, 48, 49}}, Case{kUpToHundred, 45, 2, {45, 46, 47, 48, 49}}}) {
        const TestSupport::ShippedWorkRow work(c.row);
        for (int k = 0; k < 10; ++k) {
            std::vector<int> shown = Layout1::ChoiceNumbers(work.Row(), WorkNumberAddition1PatternMaster(c.left, c.right));
            std::sort(shown.begin(), shown.end());
            EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end()) << "distinct";
            EXPECT_EQ(shown.size(), 3u);
            EXPECT_TRUE(std::binary_search(shown.begin(), shown.end(), c.left + c.right));
            for (int n : shown) EXPECT_TRUE(std::count(c.allowed.begin(), c.allowed.end(), n)) << c.row << " " << c.left + c.right << ": " << n;
        }
    }
}

// A row whose ten picture stands for anything but 10 is refused when its task is set up, naming the
// row: 0 would divide by zero and 1 would draw ten times the pictures.
TEST(NumberAdditionRoundNumber1, RowsWithAnotherStepAreRefusedAtSetup) {
    std::ifstream in(MasterTest::RepoDir() / "Resources/Work/Rows/number_addition_hundred_a.json");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string shipped = buffer.str();
    for (const std::string step : {"10", "1", "20"}) {
        std::string text = shipped;
        const std::string from = "\"step\": 10", to = "\"step\": " + step;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
        const MyProject::WorkRows rows = MyProject::WorkRows::Parse({{"a.json", text}}, [](const std::string&) { return true; });
        for (const char* id : {kRoundNumber, kUpToHundred}) {
            SCOPED_TRACE(std::string(id) + " step " + step);
            const MyProject::WorkRow* row = rows.Find(id);
            ASSERT_NE(row, nullptr);
            Layout1Board board;
            Layout1* layout = board.Make<Layout1>(kTemplate);
            MyProject::WorkRowTables tables(*row);
            MyProject::WorkMixPatternSetupData data(&board.host, MyProject::WorkId("number_addition_round_number_1"), MyProject::MissionNumber(1), 1, 1,
                                                    false, true);
            data.SetRow(row, &tables);
            auto setup = layout->SetupAsync(data);
            ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
            if (step == "10") {
                EXPECT_NO_THROW(setup.GetResult());
                continue;
            }
            try {
                setup.GetResult();
                ADD_FAILURE() << "taken";
            } catch (const Platform::InvalidOperationException& e) {
                EXPECT_NE(std::string(e.what()).find(id), std::string::npos) << e.what();
            }
            EXPECT_EQ(Shown<NumberButton>(board.root->Find("Buttons")).size(), 0u) << "no screen built";
        }
    }
}

}  // namespace
