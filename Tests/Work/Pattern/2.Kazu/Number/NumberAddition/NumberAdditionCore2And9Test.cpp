/*
 * Drives two addition layouts through their templates and checks what taps lead to: a yes-or-no
 * question about a sum, and a grid whose missing pictures must be named by number. A test builds a
 * Board, makes the controller on a template, awaits SetupAsync, then taps nodes and reads
 * host.answers, where true is a right answer and false a miss. The set-up has to be awaited before
 * a tap or a lookup, since the checks read what it laid out. The last test taps nothing and
 * compares the choices that shipped rows yield for a given sum.
 */
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionKindRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore2/NumberAdditionCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore9/NumberAdditionCore9Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::SpriteButtonWithNumberSimple;
using MyProject::WorkNumberAddition1PatternMaster;
using Core2 = MyProject::NumberAdditionCore::NumberAdditionCore2::NumberAdditionCore2Controller;
using Core9 = MyProject::NumberAddition2Digit::NumberAdditionCore9::NumberAdditionCore9Controller;

// Yes is right exactly when the groups make the asked number; a right no still counts the true sum.
TEST(NumberAdditionCore2, YesOrNoIsJudgedAgainstTheAskedNumber) {
    struct Case { int left, right, asked; bool tapYes; bool isRight; };
    // The cases try both buttons on a true and on a false question. For 2 + 3 asked 6, No is right
    // and the count must run 1 to 5, not on to 6; asked 4, Yes is the miss.
    for (const Case c : {Case{2, 3, 5, true, true}, Case{2, 3, 5, false, false}, Case{2, 3, 6, false, true}, Case{2, 3, 4, true, false}}) {
        SCOPED_TRACE(std::to_string(c.left) + "+" + std::to_string(c.right) + " asked " + std::to_string(c.asked) + (c.tapYes ? " yes" : " no"));
        Board board;
        Core2* core = board.Make<Core2>("Work/Common/NumberAddition/NumberAdditionCore2");
        const WorkNumberAddition1PatternMaster row(c.left, c.right);
        auto setup = core->SetupAsync(board.Setup(), row, c.asked, MyProject::NumberEffectSpeedType::DEFAULT);
        board.Await(setup);
        EXPECT_NE(board.host.title.text.find("<style=em>" + std::to_string(c.asked) + "</style>"), std::string::npos) << board.host.title.text;
        // Fatal on purpose: the next check reads entry 2, which a shorter list would not have.
        ASSERT_EQ(board.host.title.voiceFileNames.size(), 4u);
        // The file name pads the number to three digits: 5 gets two zeros and becomes 005, while
        // 12 would get one and become 012. The expression fits 0 to 99.
        EXPECT_EQ(board.host.title.voiceFileNames[2], "number_basic/" + std::string(c.asked < 10 ? "00" : "0") + std::to_string(c.asked) + "_number_basic.ogg");

        board.Tap(board.root->Find(c.tapYes ? "Yes" : "No"));
        // Comparing the whole list also checks that the tap reported once; a second report would
        // fail here.
        EXPECT_EQ(board.host.answers, (std::vector<bool>{c.isRight}));
        const auto gathered = Shown<SpriteButtonWithNumberSimple>(board.root->Find("GatherFrame"));
        if (c.isRight) {
            EXPECT_EQ(NumbersShown(gathered), OneTo(c.left + c.right)) << "the true sum is counted";
        } else {
            EXPECT_TRUE(gathered.empty()) << "a miss gathers nothing";
            EXPECT_FALSE(MyProject::TapBlocker::IsBlock());
        }
    }
}

// The missing pictures stay hidden through wrong taps and pop in, counted on, after the right one;
// with no picture shown at the start all of them come in.
TEST(NumberAdditionCore9, HiddenPicturesAppearOnlyOnTheRightNumber) {
    struct Case { int left, right; };
    for (const Case c : {Case{3, 2}, Case{0, 4}}) {
        SCOPED_TRACE(std::to_string(c.left) + "+" + std::to_string(c.right));
        Board board;
        // This row gives both the template path and, through Attach, the set-up data, so the
        // controller is made and set up from the same source.
        const TestSupport::ShippedWorkRow work("number_addition_lack_4_1");
        Core9* core = board.Make<Core9>(work.Row().Kind().templatePath);
        const WorkNumberAddition1PatternMaster row(c.left, c.right);
        const MyProject::WorkMixPatternSetupData data = work.Attach(board.Setup());
        // For 3 + 2 the choices are 3, 2 and 4. Below, 4 is tapped as the miss and 2 as the
        // answer.
        auto setup = core->SetupAsync(data, row, {c.right + 1, c.right, c.right + 2}, MyProject::NumberEffectSpeedType::DEFAULT);
        board.Await(setup);
        // Taken once, before the taps, so the later counts look at the same picture objects.
        // Hidden pictures are in the list too: 3 + 2 must give five entries, two of them scaled
        // down.
        const auto pictures = Shown<SpriteButtonWithNumberSimple>(board.root->Find("Pictures"));
        ASSERT_EQ(pictures.size(), static_cast<size_t>(c.left + c.right)) << "one grid of the total";
        auto hiddenCount = [&] {
            int hidden = 0;
            // Hidden means scaled to almost nothing. The comparison adds 1 or 0, and the 0.01
            // margin avoids an exact test against zero.
            for (SpriteButtonWithNumberSimple* p : pictures) hidden += p->GetNode()->LocalScale().x < 0.01f;
            return hidden;
        };
        EXPECT_EQ(hiddenCount(), c.right);
        EXPECT_EQ(TextOf(board.root->Find("LeftNumber")->GetComponent<Platform::TextBase>()), std::to_string(c.left));

        board.Tap(ButtonShowing(board.root, c.right + 2)->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
        EXPECT_EQ(hiddenCount(), c.right) << "a wrong number shows nothing more";

        board.Tap(ButtonShowing(board.root, c.right)->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        EXPECT_EQ(hiddenCount(), 0);
        EXPECT_EQ(NumbersShown(pictures), OneTo(c.left + c.right));
        EXPECT_EQ(TextOf(board.root->Find("LeftNumber")->GetComponent<Platform::TextBase>()), std::to_string(c.left + c.right)) << "the label ends on the total";
    }
}

// The rows of layout 9 offer the right number and neighbours up to the total; 1, 2 and 3 for totals 2
// and 3, unless the right number is 0, which those lack.
TEST(NumberAdditionCore9, TheRowsChoicesAreTheRightNumberUpToTheTotal) {
    struct Case { const char* row; int left, right; std::vector<int> only; };
    for (const Case& c : {Case{"number_addition_lack_4_1", 0, 1, {1}}, Case{"number_addition_lack_4_1", 0, 4, {2, 3, 4}},
                          Case{"number_addition_lack_4_1", 1, 2, {1, 2, 3}}, Case{"number_addition_lack_4_1", 1, 1, {1, 2, 3}},
                          Case{"number_addition_lack_4_1", 3, 0, {0, 1, 2}}, Case{"number_addition_carry_up_9_1", 2, 1, {1, 2, 3}},
                          Case{"number_addition_up_to_twenty_9_1", 0, 9, {7, 8, 9}}}) {
        // The lists are compared whole, so order and length count too. For 0 + 4 the total stops
        // the list at 4, giving 2, 3, 4; for 3 + 0 the right number is 0 and the list starts
        // there.
        const std::vector<int> shown = AdditionCoreTest::RowChoices<Core9>(c.row, c.left, c.right);
        EXPECT_EQ(shown, c.only) << c.row << " " << c.left << "+" << c.right;
    }
}

}  // namespace
