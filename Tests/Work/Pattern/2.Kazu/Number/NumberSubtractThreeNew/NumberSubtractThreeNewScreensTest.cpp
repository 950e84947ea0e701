// The three-term subtraction screens on their shipped templates, from a given problem through taps,
// typed entries, writing and lines to what the host heard, and to the pictures taken away and counted.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew1/NumberSubtractThreeNew1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew2/NumberSubtractThreeNew2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew3/NumberSubtractThreeNew3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew4/NumberSubtractThreeNew4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew5/NumberSubtractThreeNew5Controller.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Row = WorkNumberSubtractThree1PatternMaster;
using New1 = NumberSubtractThreeNew::NumberSubtractThreeNew1::NumberSubtractThreeNew1Controller;
using New2 = NumberSubtractThreeNew::NumberSubtractThreeNew2::NumberSubtractThreeNew2Controller;
using New3 = NumberSubtractThreeNew::NumberSubtractThreeNew3::NumberSubtractThreeNew3Controller;
using New4 = NumberSubtractThreeNew::NumberSubtractThreeNew4::NumberSubtractThreeNew4Controller;
using New5 = NumberSubtractThreeNew::NumberSubtractThreeNew5::NumberSubtractThreeNew5Controller;
using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// Loads a subtraction screen by its template name and adds the two inputs these tests share:
// typing a whole number and finding a wrong button.
struct ThreeBoard : CoreBoard {
    explicit ThreeBoard(const char* screen) : CoreBoard(TemplatePath{std::string("Work/Common/NumberSubtract/") + screen}) {}
    void Type(NumberKeypad* keypad, int number) {
        // Zero has a button of its own, while the others are indexed from 0 for the digit 1.
        // Typing 10 therefore taps NumberButton(0) and then ZeroButton.
        for (char c : std::to_string(number)) Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
        Settle();
    }
    // Gives the first shown button whose number is not n, so a test can miss on purpose without
    // knowing which wrong numbers were drawn. It is null when every shown button carries n.
    NumberButton* ButtonNot(int n) {
        for (NumberButton* b : AdditionCoreTest::Shown<NumberButton>(task))
            if (AdditionCoreTest::TextOf(b->NumberText()) != std::to_string(n)) return b;
        return nullptr;
    }
};

Pictures PicturesUnder(Platform::Node* node) { return AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(node); }

// After a right answer: which pictures shrank away (1) and which stayed (0), in layout order.
std::vector<int> ShrunkMap(const Pictures& pictures) {
    std::vector<int> out;
    // A scale under 0.05 counts as gone, so a picture need not end at exactly zero.
    for (SpriteButtonWithNumberSimple* p : pictures) out.push_back(p->GetNode()->LocalScale().x < 0.05f ? 1 : 0);
    return out;
}

// The first `left` pictures counted 1 to left, the rest shrunk away.
void ExpectTakenAndCounted(const Pictures& pictures, int left) {
    // The size is checked first because the loop and the iterator range below both reach `left`
    // pictures in and would run past the end of a shorter list.
    ASSERT_GE(pictures.size(), static_cast<size_t>(left));
    std::vector<int> shrunk(pictures.size(), 1);
    for (int k = 0; k < left; ++k) shrunk[static_cast<size_t>(k)] = 0;
    EXPECT_EQ(ShrunkMap(pictures), shrunk);
    // Only the pictures that stay are read for their count. With left = 0 the range is empty and
    // the check comes down to every picture having shrunk.
    const std::vector<int> shown = AdditionCoreTest::NumbersShown(Pictures(pictures.begin(), pictures.begin() + left));
    EXPECT_EQ(shown, AdditionCoreTest::OneTo(left));
}

TEST(NumberSubtractThreeNew1, ATwoDigitResultIsJudgedOnItsSecondDigitAndAWrongOneEmptiesTheEntry) {
    ThreeBoard board("NumberSubtractThreeNew1");
    auto* screen = board.Core<New1>();
    // 13 - 1 - 2 leaves 10, a result of two digits, which is what makes the moment of judging
    // visible.
    board.Finish(screen->SetupAsync(board.SetupData(), Row(13, 1, 2, 10)));
    EXPECT_EQ(board.TextOf("Formula/First"), "13");
    EXPECT_EQ(board.TextOf("Formula/Third"), "2");
    EXPECT_EQ(board.host.title.text, board.kindRow->Title({}).text);
    // Index 0 is the digit 1, the correct first digit of 10. Even so, the host must hear nothing
    // yet.
    board.Tap(screen->Keypad()->NumberButton(0));
    board.Settle();
    EXPECT_TRUE(board.host.answers.empty()) << "one digit of two is not judged";
    // Index 1 is the digit 2, so the entry becomes 12 and is judged wrong against 10.
    board.Tap(screen->Keypad()->NumberButton(1));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    // Steps past the clearing wait, counted at 60 frames a second, with two frames to spare. The
    // entry has to be back at 0 before 10 is typed, or the new digits would meet the old ones.
    board.engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
    EXPECT_EQ(screen->Keypad()->CurrentNumber(), 0);
    board.Type(screen->Keypad(), 10);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
}

TEST(NumberSubtractThreeNew2, AWrongButtonIsAMissAndTheRightOneTakesBothGroupsAwayAndCountsTheRest) {
    ThreeBoard board("NumberSubtractThreeNew2");
    auto* screen = board.Core<New2>();
    board.Finish(screen->SetupAsync(board.SetupData(), Row(9, 3, 2, 4)));
    EXPECT_EQ(board.TextOf("Formula/Second"), "3");
    EXPECT_EQ(board.TextOf("Formula/Question"), "?");
    ASSERT_EQ(PicturesUnder(board.task->Find("FirstGroup")).size(), 9u);
    const std::vector<NumberButton*>& buttons = screen->NumberButtons();
    ASSERT_EQ(buttons.size(), 3u);
    for (NumberButton* b : buttons) EXPECT_FLOAT_EQ(b->GetNode()->Position().x, buttons[0]->GetNode()->Position().x) << "one column";

    // The miss comes first, so that the question mark can be seen to stay until the right button
    // replaces it with 4.
    board.Tap(board.ButtonNot(4));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    EXPECT_EQ(board.TextOf("Formula/Question"), "?");
    board.Tap(AdditionCoreTest::ButtonShowing(board.task, 4));
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Formula/Question"), "4");
    // The pictures moved into the answer layout; the last three and then two more went away.
    ExpectTakenAndCounted(PicturesUnder(board.task->Find("Gathered")), 4);
}

TEST(NumberSubtractThreeNew3, TheFormulaRisesByHalfThePictureRowsAndTheWrittenResultTakesAwayAndCounts) {
    struct Case {
        Row row;
        std::vector<float> xs;
        float formulaY;  // spacing y × rows × 0.5
    };
    // The vertical distance between picture rows. Seven pictures at two a row fill four rows, so
    // the formula rises by 2.4 × 4 × 0.5 = 4.8; a single picture fills one row and gives 1.2.
    const float y = 2.4f;
    // The two cases differ in layout as well as height: a lone picture sits centred at x = 0,
    // while seven alternate between -1.2 and 1.2, the last one alone on the left. The first case
    // also covers a result of 0 and a term of 0.
    for (const Case& c : {Case{Row(1, 0, 1, 0), {0.0f}, y * 1 * 0.5f}, Case{Row(7, 2, 1, 4), {-1.2f, 1.2f, -1.2f, 1.2f, -1.2f, 1.2f, -1.2f}, y * 4 * 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.row.FirstNumber()) + " pictures");
        // A fresh board for each case keeps the answers heard in the first from counting in the
        // second.
        AdditionCoreTest::HandwritingBoard board;
        auto* screen = board.Make<New3>("Work/Common/NumberSubtract/NumberSubtractThreeNew3");
        auto setup = screen->SetupAsync(board.Setup(), c.row);
        board.Await(setup);
        std::vector<float> xs;
        for (auto* p : PicturesUnder(board.root->Find("Board/FirstPictures"))) xs.push_back(p->GetNode()->LocalPosition().x);
        EXPECT_EQ(xs, c.xs);
        EXPECT_FLOAT_EQ(board.root->Find("Board/FormulaBase")->LocalPosition().y, c.formulaY);
        const int result = c.row.ResultNumber();
        // The number the board expects to be written must already be the result, otherwise the
        // writing below would be judged against something else.
        EXPECT_EQ(board.Model(), std::to_string(result));

        board.Write(result);
        // The answer, the filled question mark and the pictures are checked only once taps are
        // allowed again.
        board.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
        EXPECT_EQ(board.host.answers, std::vector<bool>{true});
        EXPECT_EQ(AdditionCoreTest::TextOf(board.root->Find("Board/FormulaBase/Formula/Question")->GetComponent<Platform::TextBase>()), std::to_string(result));
        ExpectTakenAndCounted(PicturesUnder(board.root->Find("Board/CorrectPictures")), result);
    }
}

TEST(NumberSubtractThreeNew4, TheSilhouettesCoverTheLastCellsAndVanishWithThePicturesOfTheSameCells) {
    ThreeBoard board("NumberSubtractThreeNew4");
    auto* screen = board.Core<New4>();
    // Eight pictures at five a row fill cells 0 to 4 and 5 to 7. Taking 3 from the end covers
    // cells 5, 6 and 7, taking 2 more covers 3 and 4, and cells 0 to 2 remain as the result 3.
    board.Finish(screen->SetupAsync(board.SetupData(), Row(8, 3, 2, 3)));
    const Pictures pictures = PicturesUnder(board.task->Find("FirstGroup"));
    const Pictures second = PicturesUnder(board.task->Find("SecondGroup"));
    const Pictures third = PicturesUnder(board.task->Find("ThirdGroup"));
    ASSERT_EQ(pictures.size(), 8u);
    ASSERT_EQ(second.size(), 3u);
    ASSERT_EQ(third.size(), 2u);
    // The cell of each silhouette on the pictures' grid (5 a row).
    auto cellOf = [&](SpriteButtonWithNumberSimple* s) {
        // A silhouette's cell is the index of the picture at the same local position. One that
        // lies on no picture gives -1, which is in neither expected set.
        for (size_t k = 0; k < pictures.size(); ++k)
            if (s->GetNode()->LocalPosition() == pictures[k]->GetNode()->LocalPosition()) return static_cast<int>(k);
        return -1;
    };
    // Two silhouettes on one cell would collapse into a single entry, so comparing the sets also
    // shows that each covers a cell of its own.
    auto cellsOf = [&](const Pictures& group) {
        std::set<int> cells;
        for (SpriteButtonWithNumberSimple* s : group) cells.insert(cellOf(s));
        return cells;
    };
    EXPECT_EQ(cellsOf(second), (std::set<int>{5, 6, 7}));
    EXPECT_EQ(cellsOf(third), (std::set<int>{3, 4}));
    EXPECT_EQ(board.host.title.text, board.kindRow->Title({{"first", "8", ""}, {"second", "3", ""}, {"third", "2", ""}}).text);
    ASSERT_EQ(screen->NumberButtons().size(), 3u);

    board.Tap(board.ButtonNot(3));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    EXPECT_EQ(ShrunkMap(pictures), std::vector<int>(8, 0)) << "a wrong answer takes nothing away";
    // There is no Settle after this tap, because the loop below has to step through the shrinking
    // itself to compare frames.
    board.Tap(AdditionCoreTest::ButtonShowing(board.task, 3));
    // Frame by frame, a silhouette shrinks exactly while the picture of its cell does.
    auto shrinking = [](SpriteButtonWithNumberSimple* p) { return p->GetNode()->LocalScale().x < 0.999f; };
    // Counts the silhouettes seen shrunk over all frames. Without it the comparison would also
    // pass if nothing ever shrank or the loop never ran.
    int framesWithShrinking = 0;
    // Runs until taps are allowed again, but for at most 1800 frames, which is 30 seconds at 60
    // frames a second, so a screen that stays blocked cannot hang the test.
    for (int frame = 0; frame < 60 * 30 && TapBlocker::IsBlock(); ++frame) {
        board.engine.Step();
        for (const Pictures* group : {&second, &third})
            for (SpriteButtonWithNumberSimple* s : *group) {
                const SpriteButtonWithNumberSimple* picture = pictures[static_cast<size_t>(cellOf(s))];
                // The two states must be equal, so a silhouette that starts before its picture
                // fails just as one that starts after it does.
                ASSERT_EQ(shrinking(s), shrinking(const_cast<SpriteButtonWithNumberSimple*>(picture))) << "cell " << cellOf(s) << " frame " << frame;
                framesWithShrinking += shrinking(s) ? 1 : 0;
            }
    }
    EXPECT_GT(framesWithShrinking, 0);
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Sentence/Question"), "3");
    ExpectTakenAndCounted(pictures, 3);
    EXPECT_EQ(ShrunkMap(second), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(ShrunkMap(third), (std::vector<int>{1, 1}));
}

TEST(NumberSubtractThreeNew5, OnlyTheResultsPanelConnectsAndItsLineTakesAwayAndCounts) {
    // The results are 2, 0 and 10: one in the middle and one at each edge. The wrong panel must
    // differ by 1 and stay within 1 to 9, so it may be 1 or 3 beside 2, but only 1 beside 0 and
    // only 9 beside 10.
    for (const Row& row : {Row(5, 2, 1, 2), Row(3, 2, 1, 0), Row(12, 1, 1, 10)}) {
        SCOPED_TRACE(std::to_string(row.ResultNumber()));
        ThreeBoard board("NumberSubtractThreeNew5");
        auto* screen = board.Core<New5>();
        board.Finish(screen->SetupAsync(board.SetupData(), row));
        const int result = row.ResultNumber();
        EXPECT_EQ(screen->LeftPanel()->Text(), std::to_string(row.FirstNumber()) + " - " + std::to_string(row.SecondNumber()) + " - " +
                                                   std::to_string(row.ThirdNumber()));
        EXPECT_TRUE(screen->LeftPanel()->VoiceFileName().empty());
        Particle3::TextPanel* right = nullptr;
        Particle3::TextPanel* wrong = nullptr;
        // The conditional picks which pointer is assigned, so each panel lands in `right` or
        // `wrong` by its text. The null checks that follow prove that there is one of each.
        for (Particle3::TextPanel* p : screen->RightPanels()) (p->Text() == std::to_string(result) ? right : wrong) = p;
        ASSERT_NE(right, nullptr);
        ASSERT_NE(wrong, nullptr);
        const int other = std::stoi(wrong->Text());
        EXPECT_EQ(std::abs(other - result), 1);
        EXPECT_TRUE(other >= 1 && other <= 9) << other;
        // The wrong panel refuses the connection, yet dragging to it must still reach the host as
        // a miss, as the first drag below shows.
        EXPECT_FALSE(screen->LeftPanel()->CanConnect(wrong));
        ASSERT_TRUE(screen->LeftPanel()->CanConnect(right));

        board.Drag(screen->LeftPanel()->DragConnectDot()->GetNode(), board.At(wrong->DragConnectDot()->GetNode()));
        board.Settle();
        EXPECT_EQ(board.host.answers, std::vector<bool>{false});
        board.Drag(screen->LeftPanel()->DragConnectDot()->GetNode(), board.At(right->DragConnectDot()->GetNode()));
        board.Settle();
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        // For 3 - 2 - 1 the result is 0, so all the pictures must be gone and none counted.
        ExpectTakenAndCounted(PicturesUnder(board.task->Find("Pictures")), result);
    }
}

}  // namespace
}  // namespace MyProject
