/*
 * Plays two layouts on their shipped templates and rows, for both families, at a low, a middle and
 * the last-used task number. Each case gets a fresh board, waits for setup, then reads the addends
 * back from the labels and the title instead of from the tables. A wrong answer is given first and
 * the right one after it on the same screen, so the host's answer list must read false, then true.
 * The pictures are checked between the taps and at the end, which ties the drawing, the miss and
 * the final count together.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber2/NumberAdditionHundred2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber9/NumberAdditionHundred9Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::SpriteButtonWithNumberSimple;
using Layout2 = MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber2::NumberAdditionHundred2Controller;
using Layout9 = MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber9::NumberAdditionHundred9Controller;

// Gives -1 when the path is not found, a value no addend can have. Text that doesn't start with a
// number makes stoi throw, which also fails the test.
int NumberAt(Platform::Node* root, const char* path) {
    Platform::Node* node = root->Find(path);
    return node ? std::stoi(TextOf(node->GetComponent<Platform::TextBase>())) : -1;
}

// What a right answer leaves counted: bundles numbered by ten from 10, then singles on from the
// bundles' last number by one.
std::vector<int> TensThenOnes(int total) {
    // For 36 this gives 10, 20, 30, 31 up to 36. For 50 the second loop would start at 51, so the
    // list ends with the last bundle.
    std::vector<int> out;
    for (int t = 10; t <= total / 10 * 10; t += 10) out.push_back(t);
    for (int n = total / 10 * 10 + 1; n <= total; ++n) out.push_back(n);
    return out;
}

// Joins the numbers in counting order, bundles before singles, so comparing with TensThenOnes
// checks the sequence as well as the values.
std::vector<int> Counted(const std::vector<SpriteButtonWithNumberSimple*>& tens, const std::vector<SpriteButtonWithNumberSimple*>& ones) {
    std::vector<int> out = NumbersShown(tens);
    const std::vector<int> more = NumbersShown(ones);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

struct Work {
    const char* row;
    // Says which shape the second addend must have: whole tens, or a single digit.
    bool isRoundTen;
};
const Work kWorks2[] = {{"number_addition_round_number_2_1", true}, {"number_addition_up_to_hundred_2_1", false}};
const Work kWorks9[] = {{"number_addition_round_number_9_1", true}, {"number_addition_up_to_hundred_9_1", false}};

// Each addend is drawn as bundles of ten and singles (none in a round ten); the wrong answer is a miss
// that gathers nothing, the right one gathers every picture and counts the tens, then the ones.
TEST(NumberAdditionHundredLayout2, DrawsTensAndOnesAndCountsTheRealTotal) {
    for (const Work& w : kWorks2) {
        for (int task : {1, 26, 50}) {
            SCOPED_TRACE(std::string(w.row) + " task " + std::to_string(task));
            Board board;
            const TestSupport::ShippedWorkRow work(w.row);
            Layout2* core = board.Make<Layout2>(work.Row().Kind().templatePath);
            MyProject::WorkMixPatternSetupData data = board.Setup();
            // The board's default data is rebuilt with the same scene, work and mission so that
            // the task number can be chosen.
            data = MyProject::WorkMixPatternSetupData(data.WorkMixScene(), data.WorkId(), data.MissionNumber(), task, 1, false, true);
            auto setup = core->SetupAsync(work.Attach(data));
            // Labels, title and pictures are read only after setup has finished.
            board.Await(setup);
            const int left = NumberAt(board.root, "LeftNumber"), right = NumberAt(board.root, "RightNumber");
            // The title may state the real total or a near one, so which button is right is worked
            // out afresh for each run.
            const int stated = MyProject::NumberAdditionWorkFinders::EmphasisedNumber(board.host.title.text);
            ASSERT_GT(left, 0);
            // 34 must show three bundles and four singles; a round 30 shows three bundles and no
            // singles.
            EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(board.root->Find("LeftTens")).size(), static_cast<size_t>(left / 10));
            EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(board.root->Find("LeftOnes")).size(), static_cast<size_t>(left % 10));
            EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(board.root->Find("RightTens")).size(), static_cast<size_t>(right / 10));
            EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(board.root->Find("RightOnes")).size(), static_cast<size_t>(right % 10));
            if (w.isRoundTen) {
                EXPECT_EQ(right % 10, 0);
            } else {
                // With a one-digit second addend, the check above also demands that no bundle
                // stands on the right.
                EXPECT_LT(right, 10);
            }

            const bool isSum = left + right == stated;
            // The wrong button goes first, to show that a miss leaves the task open for the right
            // answer.
            board.Tap(board.root->Find(isSum ? "No" : "Yes"));
            EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
            EXPECT_TRUE(Shown<SpriteButtonWithNumberSimple>(board.root->Find("CorrectTens")).empty()) << "a miss gathers nothing";

            board.Tap(board.root->Find(isSum ? "Yes" : "No"));
            EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
            // The count follows the addends, not the title. For 40 + 5 with 46 stated, No is right
            // and the pictures still count 10 to 40, then 41 to 45.
            EXPECT_EQ(Counted(Shown<SpriteButtonWithNumberSimple>(board.root->Find("CorrectTens")),
                              Shown<SpriteButtonWithNumberSimple>(board.root->Find("CorrectOnes"))),
                      TensThenOnes(left + right));
        }
    }
}

// The second addend's part of the total waits hidden (bundles in a round ten, singles otherwise) and
// comes in only on the right number; the label then shows the total.
TEST(NumberAdditionHundredLayout9, HidesTheSecondAddendUntilTheRightNumber) {
    for (const Work& w : kWorks9) {
        for (int task : {1, 26, 50}) {
            SCOPED_TRACE(std::string(w.row) + " task " + std::to_string(task));
            Board board;
            const TestSupport::ShippedWorkRow work(w.row);
            Layout9* core = board.Make<Layout9>(work.Row().Kind().templatePath);
            MyProject::WorkMixPatternSetupData data = board.Setup();
            data = MyProject::WorkMixPatternSetupData(data.WorkMixScene(), data.WorkId(), data.MissionNumber(), task, 1, false, true);
            auto setup = core->SetupAsync(work.Attach(data));
            board.Await(setup);
            const int left = NumberAt(board.root, "LeftNumber");
            const int total = MyProject::NumberAdditionWorkFinders::EmphasisedNumber(board.host.title.text);
            // The second addend isn't read from a label; it is the gap between the total in the
            // title and the first addend.
            const int right = total - left;
            // Both lists are taken once, before any tap, and reused to the end, so the later
            // checks look at the same pictures. Waiting pictures are in them too, because they are
            // hidden by scale and still count as shown.
            const auto tens = Shown<SpriteButtonWithNumberSimple>(board.root->Find("TotalTens"));
            const auto ones = Shown<SpriteButtonWithNumberSimple>(board.root->Find("TotalOnes"));
            ASSERT_EQ(tens.size(), static_cast<size_t>(total / 10));
            ASSERT_EQ(ones.size(), static_cast<size_t>(total % 10));
            // Reads the scales anew at each call. A picture counts as hidden below 0.01, which
            // leaves room for float values that aren't exactly zero.
            auto hidden = [&] {
                int n = 0;
                for (const auto* group : {&tens, &ones})
                    for (SpriteButtonWithNumberSimple* p : *group) n += p->GetNode()->LocalScale().x < 0.01f;
                return n;
            };
            // For 20 + 30 three bundles wait; for 34 + 5 five singles do.
            EXPECT_EQ(hidden(), w.isRoundTen ? right / 10 : right);

            MyProject::NumberButton* wrong = nullptr;
            for (MyProject::NumberButton* b : AdditionCoreTest::Shown<MyProject::NumberButton>(board.root))
                if (TextOf(b->NumberText()) != std::to_string(right)) wrong = b;
            ASSERT_NE(wrong, nullptr);
            board.Tap(wrong->GetNode());
            EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
            EXPECT_EQ(hidden(), w.isRoundTen ? right / 10 : right) << "a wrong number shows nothing more";

            board.Tap(ButtonShowing(board.root, right)->GetNode());
            EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
            // Every waiting picture has now grown in, so the count below covers the whole total.
            EXPECT_EQ(hidden(), 0);
            EXPECT_EQ(Counted(tens, ones), TensThenOnes(total));
            // The same label held the first addend before: for 34 + 5 it goes from 34 to 39.
            EXPECT_EQ(NumberAt(board.root, "LeftNumber"), total) << "the label ends on the total";
        }
    }
}

}  // namespace
