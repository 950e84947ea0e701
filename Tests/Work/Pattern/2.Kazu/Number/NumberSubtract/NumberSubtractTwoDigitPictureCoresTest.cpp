// The two-digit picture and keypad subtraction cores on their shipped templates, each handed a row as its
// work hands it: the choices offered, the groups laid out, a wrong answer counted once and the screen
// kept, and the right one taking the subtrahend's pictures away, counting what is left and reporting once.
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractShippedRows.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPictures.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore10/NumberSubtractTwoDigitCore10Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore11/NumberSubtractTwoDigitCore11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore12/NumberSubtractTwoDigitCore12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore6/NumberSubtractTwoDigitCore6Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore7/NumberSubtractTwoDigitCore7Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore9/NumberSubtractTwoDigitCore9Controller.h"

namespace MyProject {
namespace {

namespace Pictures = NumberSubtractTwoDigitCore::Pictures;
using NumberAdditionTest::CoreBoard;
using Row = WorkNumberSubtract1PatternMaster;
using Core6 = NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore6::NumberSubtractTwoDigitCore6Controller;
using Core7 = NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore7::NumberSubtractTwoDigitCore7Controller;
using Core9 = NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore9::NumberSubtractTwoDigitCore9Controller;
using Core10 = NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore10::NumberSubtractTwoDigitCore10Controller;
using Core11 = NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore11::NumberSubtractTwoDigitCore11Controller;
using Core12 = NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore12::NumberSubtractTwoDigitCore12Controller;
using Group = std::vector<SpriteButtonWithNumberSimple*>;
using AdditionCoreTest::OneTo;
using AdditionCoreTest::Shown;

// Drops duplicates as well as sorting, so the tests compare the size of the set with the count of
// choices to find a number offered twice.
std::set<int> Sorted(const std::vector<int>& v) { return std::set<int>(v.begin(), v.end()); }

// Builds the board of the core with the given number from its template and gives the tests the
// child's view of it: pictures, buttons and typing are found by what the screen shows, not through
// the controller's fields.
struct PictureBoard : CoreBoard {
    explicit PictureBoard(int core) : CoreBoard(TemplatePath{"Work/Common/NumberSubtract/NumberSubtractTwoDigitCore" + std::to_string(core)}) {}
    // The list is made at the time of the call. Ask again after an answer that puts pictures under
    // another parent.
    Group Pictures(const char* parent) const { return Shown<SpriteButtonWithNumberSimple>(task->Find(parent)); }
    // A wrong answer to tap: the first button showing another number than n, or null when there is
    // none.
    NumberButton* ButtonNot(int n) const {
        for (NumberButton* b : Shown<NumberButton>(task))
            if (AdditionCoreTest::TextOf(b->NumberText()) != std::to_string(n)) return b;
        return nullptr;
    }
    // Reads the numbers off the buttons themselves; std::stoi throws if one shows no number.
    std::set<int> Choices() const {
        std::set<int> out;
        for (NumberButton* b : Shown<NumberButton>(task)) out.insert(std::stoi(AdditionCoreTest::TextOf(b->NumberText())));
        return out;
    }
    // The ASSERT leaves only this helper, not the test that called it, so the test goes on and its
    // next check of the answers fails as well. Settling here lets callers look at the outcome at
    // once.
    void TapChoice(int n) {
        NumberButton* button = AdditionCoreTest::ButtonShowing(task, n);
        ASSERT_NE(button, nullptr) << "no button shows " << n;
        Tap(button);
        Settle();
    }
    // Taps the digits from left to right. The number buttons are indexed from 0 for the digit 1,
    // and zero has a button of its own: 16 taps NumberButton(0) and then NumberButton(5), while 10
    // taps NumberButton(0) and then ZeroButton.
    void Type(NumberKeypad* keypad, int number) {
        for (char c : std::to_string(number)) Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
        Settle();
    }
    NumberKeypad* Keypad() const { return task->Find("Keypad")->GetComponentInChildren<NumberKeypad>(); }
};

// Judged by the scale because a picture taken away stays in its group, shrunk. The small threshold
// allows for rounding at the end of the animation; a picture still on its way counts as visible.
bool IsHidden(SpriteButtonWithNumberSimple* picture) { return picture->GetNode()->LocalScale().x < 1e-3f; }
// Which pictures have shrunk away, in order.
std::vector<bool> Hidden(const Group& pictures) {
    std::vector<bool> out;
    for (SpriteButtonWithNumberSimple* p : pictures) out.push_back(IsHidden(p));
    return out;
}
// The expected flags when the last ones of a group are taken: 13 with 4 hidden gives nine false
// and then four true. With 0 hidden it says that all still stand. hidden must not exceed count, or
// the index would go negative.
std::vector<bool> LastHidden(int count, int hidden) {
    std::vector<bool> out(static_cast<size_t>(count), false);
    for (int k = count - hidden; k < count; ++k) out[static_cast<size_t>(k)] = true;
    return out;
}
// The numbers on the first n pictures, those that remain since taking starts from the end. n must
// not exceed the size of the group; 0 gives an empty group, as for 12 - 12.
std::vector<int> CountsOfFirst(const Group& pictures, int n) { return AdditionCoreTest::NumbersShown(Group(pictures.begin(), pictures.begin() + n)); }

// The title a core with the problem's two numbers sets when its work row gives none of its own.
WorkTitle NumbersTitle(const char* kind, int left, int right) {
    // The expected text and voices come from WorkKindTitle itself, so these tests check that each
    // number lands under its own name, not how the title is worded.
    return WorkKindTitle::Of(kind, "", {{"left", std::to_string(left), VoiceUtils::GetVoiceFileName(left)},
                                        {"right", std::to_string(right), VoiceUtils::GetVoiceFileName(right)}});
}

// Checks the choice rule without a screen; the tests of the cores below cover the buttons made
// from such choices.
TEST(NumberSubtractTwoDigitPictureChoices, HowManyRemainOffersThreeNumbersNeverZeroOrNineteenAsAWrongOne) {
    struct Case {
        int result;
        std::set<int> always;  // every draw offers these
        std::set<int> pool;    // and its other choices come from here
    };
    // The cases sit at both ends of the range and just inside them. 3 may stand with any two of 1,
    // 2, 4 and 5. 17 loses 19 from its neighbours, and 18 is left with 16 and 17 only. 0 is
    // offered when it is the result, and not beside a result of 1 or 2.
    for (const Case& c : {Case{0, {0, 1, 2}, {}}, Case{1, {1, 2, 3}, {}}, Case{2, {1, 2, 3}, {}}, Case{3, {3}, {1, 2, 4, 5}},
                          Case{17, {17}, {15, 16, 18}}, Case{18, {16, 17, 18}, {}}}) {
        // The choices vary from draw to draw, so each case is drawn thirty times. Every number
        // must come from one of the two sets, but the pool need not be used up.
        for (int draw = 0; draw < 30; ++draw) {
            const std::vector<int> choices = Pictures::RemainChoices(c.result);
            SCOPED_TRACE(c.result);
            // The size of the list is checked before that of the set: the first finds a wrong
            // number of choices, the second a repeated one.
            ASSERT_EQ(choices.size(), 3u);
            const std::set<int> shown = Sorted(choices);
            ASSERT_EQ(shown.size(), 3u) << "no number twice";
            for (int n : c.always) EXPECT_TRUE(shown.count(n)) << n;
            for (int n : shown) EXPECT_TRUE(c.always.count(n) || c.pool.count(n)) << n;
        }
    }
}

TEST(NumberSubtractTwoDigitPictureChoices, AroundTheResultStaysWithinOneAndTheLargestChoice) {
    // count is given by case because a low largest choice can leave fewer than three numbers.
    struct Case {
        int result, maxChoice;
        std::set<int> always;
        std::set<int> pool;
        size_t count;
    };
    // The wrong numbers lie within two of the result and not above maxChoice, but the result
    // itself is offered even beyond it. So 12 up to 10 loses 11, 13 and 14 and keeps 10 and 12,
    // and 13 up to 10 stands alone. Below, 0 is again no wrong choice: 1 goes with 2 and 3.
    for (const Case& c : {Case{10, 10, {8, 9, 10}, {}, 3}, Case{9, 10, {9}, {7, 8, 10}, 3}, Case{0, 19, {0, 1, 2}, {}, 3}, Case{1, 19, {1, 2, 3}, {}, 3},
                          Case{12, 10, {10, 12}, {}, 2}, Case{13, 10, {13}, {}, 1}, Case{18, 19, {18}, {16, 17, 19}, 3}}) {
        for (int draw = 0; draw < 30; ++draw) {
            SCOPED_TRACE(std::to_string(c.result) + " up to " + std::to_string(c.maxChoice));
            const std::vector<int> choices = Pictures::AroundChoices(c.result, c.maxChoice);
            ASSERT_EQ(choices.size(), c.count);
            const std::set<int> shown = Sorted(choices);
            ASSERT_EQ(shown.size(), c.count);
            for (int n : c.always) EXPECT_TRUE(shown.count(n)) << n;
            for (int n : shown) EXPECT_TRUE(c.always.count(n) || c.pool.count(n)) << n;
        }
    }
}

// Checks only the layout and the texts after set-up, before any answer.
TEST(NumberSubtractTwoDigitCore6, TheTakenGroupStandsInTheMinuendsRowsInColumnsOfItsOwn) {
    PictureBoard board(6);
    board.Finish(board.Core<Core6>()->SetupAsync(board.SetupData(), Row(13, 4, 9)));
    const Group left = board.Pictures("LeftGroup"), right = board.Pictures("RightGroup");
    ASSERT_EQ(left.size(), 13u);
    ASSERT_EQ(right.size(), 4u);
    // Thirteen pictures at five to a row fill three rows, the four taken ones a single row. The x
    // must come from the four's own layout and the y from the first places of the thirteen, so the
    // taken group lines up with the minuend's top row and is not centred by itself.
    const auto minuend = LayoutPositionCalculator::GetPositions(13, 5, glm::vec2(2.4f));
    const auto own = LayoutPositionCalculator::GetPositions(4, 5, glm::vec2(2.4f));
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(right[k]->GetNode()->LocalPosition().x, own[k].x, 1e-4) << k;
        EXPECT_NEAR(right[k]->GetNode()->LocalPosition().y, minuend[k].y, 1e-4) << k;
    }
    EXPECT_EQ(board.TextOf("Sentence/LeftNumber"), "13");
    EXPECT_EQ(board.TextOf("Sentence/RightNumber"), "4");
    const WorkTitle title = NumbersTitle("NumberSubtractTwoDigitCore6", 13, 4);
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voices, title.voices);
}

// Plays a whole task: one wrong tap, a look that nothing has changed, then the right tap and its
// outcome.
TEST(NumberSubtractTwoDigitCore6, AWrongChoiceIsOneMissAndTheRightOneTakesAwayFromBothGroupsAndCountsTheRest) {
    struct Case {
        int left, right, result;
    };
    // 13 - 4 is the plain case, 19 - 1 has the result 18 at the upper end of the choices, and 12 -
    // 12 leaves nothing, so every picture goes and there is none to count.
    for (const Case c : {Case{13, 4, 9}, Case{19, 1, 18}, Case{12, 12, 0}}) {
        SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
        PictureBoard board(6);
        board.Finish(board.Core<Core6>()->SetupAsync(board.SetupData(), Row(c.left, c.right, c.result)));
        board.Tap(board.ButtonNot(c.result));
        board.Settle();
        // Comparing the whole list also catches an answer reported twice.
        EXPECT_EQ(board.host.answers, std::vector<bool>{false});
        EXPECT_EQ(Shown<NumberButton>(board.task).size(), 3u) << "the buttons stay for another try";
        EXPECT_EQ(Hidden(board.Pictures("LeftGroup")), LastHidden(c.left, 0)) << "nothing is taken on a wrong answer";

        board.TapChoice(c.result);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        EXPECT_EQ(board.TextOf("Sentence/Question"), std::to_string(c.result));
        const Group left = board.Pictures("LeftGroup");
        // For 13 - 4 the last four of the left group and all four of the right are gone, and the
        // first nine carry the numbers 1 to 9.
        EXPECT_EQ(Hidden(left), LastHidden(c.left, c.right));
        EXPECT_EQ(Hidden(board.Pictures("RightGroup")), LastHidden(c.right, c.right));
        EXPECT_EQ(CountsOfFirst(left, c.result), OneTo(c.result));
    }
}

// The take-away steps 0.125 s from picture to picture, 0.09375 s from a result of 11: of ten taken, the
// last starts at 1.125 s or 0.84 s and is gone half a second later.
TEST(NumberSubtractRemainTakeAway, FromAResultOfElevenThePicturesGoAtTheShorterStep) {
    struct Case {
        int fastNumber;
        bool isLastGoneAt1450ms;
    };
    // The problem is 20 - 10 both times and only the number handed to the take-away changes, so
    // the difference in time comes from that number alone.
    for (const Case c : {Case{10, false}, Case{11, true}}) {
        SCOPED_TRACE(c.fastNumber);
        PictureBoard board(6);
        auto* core = board.Core<Core6>();
        board.Finish(core->SetupAsync(board.SetupData(), Row(20, 10, 10)));
        const Group left = board.Pictures("LeftGroup");
        const Group none;
        // Called directly, without an answer, so the clock starts at the call. The empty group
        // stands in for the right one, which not every screen has.
        auto takeAway = NumberSubtractRemainTakeAway::TakeAwayAsync(core, left, none, 10, c.fastNumber);
        // 87 frames at 60 a second are 1.45 s, between the two endings: nine steps of 0.09375 s
        // and the half second make about 1.34 s, nine of 0.125 s make 1.625 s. A change to either
        // time has to move this point as well.
        board.engine.Step(87);
        EXPECT_TRUE(IsHidden(left[19])) << "the first taken is gone either way";
        // Taking runs backwards from the end, so of the ten the picture at 19 goes first and the
        // one at 10 last.
        EXPECT_EQ(IsHidden(left[10]), c.isLastGoneAt1450ms);
        EXPECT_FALSE(IsHidden(left[9])) << "only ten are taken";
        // The limit of 120 keeps a take-away that never ends from hanging the run; the check after
        // it then fails.
        board.engine.RunUntil([&] { return takeAway.IsCompleted(); }, 120);
        EXPECT_TRUE(takeAway.IsCompleted());
    }
}

// Here the pictures stand in one group and move to CorrectGroup when the right number is tapped,
// so that group tells whether the answer was taken.
TEST(NumberSubtractTwoDigitCore7, TheChoicesKeepToTheLargestAndTheRightOneSpreadsTakesAwayAndCounts) {
    PictureBoard board(7);
    // The last argument is the largest choice. The result 10 lies right on it, so both wrong
    // choices have to come from below.
    board.Finish(board.Core<Core7>()->SetupAsync(board.SetupData(), Row(20, 10, 10), 10));
    EXPECT_EQ(board.Choices(), (std::set<int>{8, 9, 10})) << "11 and 12 lie above the largest choice";
    EXPECT_EQ(board.Pictures("LeftGroup").size(), 20u);
    EXPECT_EQ(board.TextOf("Formula/Left"), "20");
    const WorkTitle title = WorkKindTitle::Of("NumberSubtractTwoDigitCore7");
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voices, title.voices);

    board.Tap(board.ButtonNot(10));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    EXPECT_TRUE(board.Pictures("CorrectGroup").empty()) << "nothing moves on a wrong answer";

    board.TapChoice(10);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Formula/Question"), "10");
    const Group spread = board.Pictures("CorrectGroup");
    ASSERT_EQ(spread.size(), 20u);
    // Twenty at ten to a row make two rows. Only the heights are compared, which shows that each
    // picture reached its row.
    const auto targets = LayoutPositionCalculator::GetPositions(20, 10, glm::vec2(2.4f));
    for (size_t k = 0; k < targets.size(); ++k) EXPECT_NEAR(spread[k]->GetNode()->LocalPosition().y, targets[k].y, 1e-3) << k;
    // With ten taken from the end it is the whole second row that goes, and the first is counted
    // from 1 to 10.
    EXPECT_EQ(Hidden(spread), LastHidden(20, 10));
    EXPECT_EQ(CountsOfFirst(spread, 10), OneTo(10));
}

// The keypad judges once as many digits are typed as the result has, so the cases cover a result
// of one digit and one of two.
TEST(NumberSubtractTwoDigitCore9, TheKeypadTakesTheResultsDigitsAndTheRightNumberTakesAwayAndCounts) {
    struct Case {
        int left, right, result;
        int wrong;
    };
    // The wrong numbers have as many digits as the results, 7 for 8 and 15 for 16; a shorter one
    // would not be judged at all.
    for (const Case c : {Case{13, 5, 8, 7}, Case{19, 3, 16, 15}}) {
        SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
        PictureBoard board(9);
        board.Finish(board.Core<Core9>()->SetupAsync(board.SetupData(), Row(c.left, c.right, c.result)));
        EXPECT_EQ(board.Pictures("LeftGroup").size(), static_cast<size_t>(c.left));
        EXPECT_EQ(board.host.title.text, NumbersTitle("NumberSubtractTwoDigitCore9", c.left, c.right).text);
        NumberKeypad* keypad = board.Keypad();
        board.Type(keypad, c.wrong);
        EXPECT_EQ(board.host.answers, std::vector<bool>{false});
        // Waits in frames at 60 a second. The cast cuts off any fraction, and the two extra frames
        // carry the clock past the moment of clearing.
        board.engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
        EXPECT_EQ(keypad->CurrentNumber(), 0) << "a wrong number is cleared";
        EXPECT_EQ(Hidden(board.Pictures("LeftGroup")), LastHidden(c.left, 0));

        if (c.result >= 10) {
            // Types the first digit alone: for 16 the character '1' less '1' is index 0, the
            // button of the 1.
            board.Tap(keypad->NumberButton(std::to_string(c.result)[0] - '1'));
            board.Settle();
            EXPECT_EQ(board.host.answers, std::vector<bool>{false}) << "one digit of two is not judged";
            // Waiting as long as a wrong number takes to clear shows that an unfinished one is
            // kept: the 6 typed next must complete the 16 and not stand alone.
            board.engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
            board.Type(keypad, c.result % 10);
        } else {
            board.Type(keypad, c.result);
        }
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        const Group left = board.Pictures("LeftGroup");
        EXPECT_EQ(Hidden(left), LastHidden(c.left, c.right));
        EXPECT_EQ(CountsOfFirst(left, c.result), OneTo(c.result));
    }
}

// This core has no pictures to check, only the formula, the title and the answers.
TEST(NumberSubtractTwoDigitCore10, AWrongDifferenceIsOneMissAndTheRightOneIsReportedOnce) {
    struct Case {
        int left, right, result;
        int wrong;
    };
    // The first result has two digits and the second one, and each wrong number is its neighbour
    // of the same length.
    for (const Case c : {Case{45, 3, 42, 43}, Case{15, 12, 3, 4}}) {
        SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
        PictureBoard board(10);
        board.Finish(board.Core<Core10>()->SetupAsync(board.SetupData(), Row(c.left, c.right, c.result)));
        EXPECT_EQ(board.TextOf("Formula/Left"), std::to_string(c.left));
        EXPECT_EQ(board.TextOf("Formula/Right"), std::to_string(c.right));
        EXPECT_EQ(board.host.title.text, WorkKindTitle::Of("NumberSubtractTwoDigitCore10").text);
        NumberKeypad* keypad = board.Keypad();
        board.Type(keypad, c.wrong);
        EXPECT_EQ(board.host.answers, std::vector<bool>{false});
        // The wrong digits must be gone before the right ones are typed.
        board.engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
        board.Type(keypad, c.result);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    }
}

// Comparing two groups: nothing is taken away here, and the difference is what has no partner in
// the smaller group.
TEST(NumberSubtractTwoDigitCore11, TwoKindsStandPictureForPictureAndTheRightChoiceCountsTheUnpairedOnes) {
    PictureBoard board(11);
    board.Finish(board.Core<Core11>()->SetupAsync(board.SetupData(), Row(14, 4, 10)));
    const Group fewer = board.Pictures("FewerGroup"), more = board.Pictures("MoreGroup");
    ASSERT_EQ(fewer.size(), 4u);
    ASSERT_EQ(more.size(), 14u);
    // Partners share their index: the first four of each group stand at the same place within
    // their groups.
    for (size_t k = 0; k < fewer.size(); ++k) {
        EXPECT_NEAR(fewer[k]->GetNode()->LocalPosition().x, more[k]->GetNode()->LocalPosition().x, 1e-4) << k;
        EXPECT_NEAR(fewer[k]->GetNode()->LocalPosition().y, more[k]->GetNode()->LocalPosition().y, 1e-4) << k;
    }
    EXPECT_NEAR(more[10]->GetNode()->LocalPosition().x, more[0]->GetNode()->LocalPosition().x, 1e-4) << "ten to a row";
    EXPECT_EQ(board.Choices(), (std::set<int>{8, 9, 10}));
    // "X は  Y より\n…": the things' names, two different ones.
    const std::string& title = board.host.title.text;
    const size_t ha = title.find("は  "), yori = title.find("より\n");
    ASSERT_TRUE(ha != std::string::npos && yori != std::string::npos) << title;
    EXPECT_NE(title.substr(0, ha), title.substr(ha + 4, yori - ha - 4)) << title;
    // An ASSERT because the line below reads the first and third voice, which must differ as the
    // two kinds do.
    ASSERT_EQ(board.host.title.voices.size(), 4u);
    EXPECT_NE(board.host.title.voices[0], board.host.title.voices[2]);

    board.Tap(board.ButtonNot(10));
    board.Settle();
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    board.TapChoice(10);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(board.TextOf("Sentence/Question"), "10");
    // For 14 and 4 the count starts at the fifth picture, the first without a partner, and runs to
    // 10. The group fetched before the answer is still good, as these pictures stay where they
    // are.
    EXPECT_EQ(AdditionCoreTest::NumbersShown(Group(more.begin() + 4, more.end())), OneTo(10)) << "the unpaired ones are counted";
    EXPECT_EQ(Hidden(more), LastHidden(14, 0)) << "nothing is taken away";
}

// This core takes a handwritten number, so it runs on the handwriting board and its parts are
// found under that board's root.
TEST(NumberSubtractTwoDigitCore12, TheFormulaStandsHalfARowAboveThePicturesAndTheWrittenResultTakesAwayAndCounts) {
    struct Case {
        int left, right;
        float rows;
    };
    // rows is the number of rows the pictures fill at five to a row, so 14 fills three. 1 - 1 is
    // the smallest task: a single picture and a written 0.
    for (const Case c : {Case{1, 1, 1}, Case{5, 2, 1}, Case{14, 10, 3}}) {
        SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
        AdditionCoreTest::HandwritingBoard board;
        auto* core = board.Make<Core12>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore12");
        auto setup = core->SetupAsync(board.Setup(), Row(c.left, c.right, c.left - c.right));
        board.Await(setup);
        const Group pictures = Shown<SpriteButtonWithNumberSimple>(board.root->Find("Board/LeftPictures"));
        ASSERT_EQ(pictures.size(), static_cast<size_t>(c.left));
        if (c.left == 1) {
            EXPECT_NEAR(pictures[0]->GetNode()->LocalPosition().x, 0.0f, 1e-4);
        }
        // Rows 2.4 apart are centred on zero. Three of them put the top row at 2.4 and the formula
        // at 2.4 * 3 * 0.5 = 3.6, half a row higher; a single row puts it at 1.2.
        EXPECT_NEAR(board.root->Find("Board/FormulaBase")->LocalPosition().y, 2.4f * c.rows * 0.5f, 1e-4);

        const int result = c.left - c.right;
        // Unlike a wrong choice or a wrong keypad number, a wrong sheet is not reported, so the
        // list of answers is still empty here and ends with a single true.
        board.Write(result + 1, false);
        EXPECT_TRUE(board.host.answers.empty()) << "a neighbouring number only clears the sheet";
        board.Write(result);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        const Group spread = Shown<SpriteButtonWithNumberSimple>(board.root->Find("Board/CorrectPictures"));
        ASSERT_EQ(spread.size(), static_cast<size_t>(c.left));
        EXPECT_EQ(Hidden(spread), LastHidden(c.left, c.right));
        EXPECT_EQ(CountsOfFirst(spread, result), OneTo(result));
    }
}

// Core 12 draws only pictures flagged for number works, small and narrow; the shipped catalogue holds some.
TEST(NumberSubtractTwoDigitCore12, DrawsOnlyPicturesFlaggedNumberSmallAndNarrow) {
    AdditionCoreTest::HandwritingBoard board;
    auto* component = board.Make<Core12>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore12");
    std::set<std::string> drawn;
    // A single draw could meet the flags by chance, so eight are made and each is checked; the ids
    // gathered then show that the filter leaves more than one picture.
    for (int draw = 0; draw < 8; ++draw) {
        auto pick = CountingChoice::ChoosePictureAsync(component, CountingChoice::PictureSize::SmallAndSmallWidth);
        // The result is read only once the pick has completed, and the limit ends the wait if it
        // never does.
        ASSERT_TRUE(board.engine.RunUntil([&] { return pick.IsCompleted(); }, 10'000));
        const CommonSpriteMaster* row = pick.GetResult().row;
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->IsUseWorkNumber() && row->IsSmall() && row->IsSmallWidth()) << row->Name();
        drawn.insert(row->CommonSpriteId());
    }
    EXPECT_GE(drawn.size(), 2u) << "more than one picture qualifies";
}

// A catalogue without such a picture fails the set-up naming what was asked for, not some other fault.
TEST(NumberSubtractTwoDigitCore12, ACatalogueWithoutSmallNarrowPicturesFailsNamingTheFilter) {
    // The board and the core are made while the shipped tables are still in place; only the pick
    // further down meets the altered catalogue.
    AdditionCoreTest::HandwritingBoard board;
    auto* core = board.Make<Core12>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore12");
    TestSupport::TempFolder copy("narrow-pictures");
    std::filesystem::create_directories(copy.Path() / "Master");
    nlohmann::json table = SubtractShippedRows::ReadJson(MasterTest::RepoDir() / "Resources" / "Master" / "common_sprite.json");
    // Turns one flag off in every row and leaves the rest as shipped, so the catalogue is whole
    // and fails the filter alone.
    for (auto& row : table["m_all"]) row["l"] = false;
    // The unnamed stream closes at the end of this statement, so the file is fully written before
    // the table is read from it.
    std::ofstream(copy.Path() / "Master" / "common_sprite.json") << table.dump();
    std::string message;
    {
        MasterTest::RootScope narrowless{copy.Path().string()};
        // The table has to be dropped after the root has changed, or the pick would go on using
        // the shipped rows already in memory.
        CommonSpriteMasterTable::ResetForTests();
        auto pick = CountingChoice::ChoosePictureAsync(core, CountingChoice::PictureSize::SmallAndSmallWidth);
        // A pick that fails completes as well, so its outcome is not looked at here; GetResult
        // below throws the error it ended with.
        board.engine.RunUntil([&] { return pick.IsCompleted(); }, 600);
        try {
            pick.GetResult();
        } catch (const Platform::InvalidOperationException& e) {
            message = e.what();
        }
    }
    // Dropped once more after the scope has given the old root back, so that later tests load the
    // shipped catalogue and not the altered one.
    CommonSpriteMasterTable::ResetForTests();
    EXPECT_NE(message.find("small and narrow"), std::string::npos) << "'" << message << "'";
}

// Every problem a shipped row of these cores can draw, through its picker, for every task: what each
// screen can show. The keypad takes no lone 0, the picture groups hold at most twenty (core 11 lines
// them up ten to a row, two rows), and the choice cores offer three buttons only up to their largest.
TEST(NumberSubtractTwoDigitPictureContent, EveryProblemAShippedRowCanDrawFitsItsScreen) {
    // Walks the shipped rows, keeps those of the picture and keypad cores, and asks the picker's
    // own Candidates for each value of each task. It covers every problem that can come up, not a
    // sample of draws.
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    int rows = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        const std::string& kind = row.Kind().name;
        // rfind from position 0 tests whether the name starts with the prefix; what follows it is
        // the number of the core, read on the next line.
        if (kind.rfind("NumberSubtractTwoDigitCore", 0) != 0) continue;
        const int core = std::stoi(kind.substr(std::string("NumberSubtractTwoDigitCore").size()));
        if (!std::set<int>{6, 7, 9, 10, 11, 12}.count(core)) continue;
        // The round-ten rows draw whole tens from 20 (their own content test).
        if (row.String("picker") == "round_number") continue;
        ++rows;
        SCOPED_TRACE(row.Id());
        WorkRowTables tables(row);
        const std::string& picker = row.String("picker");
        const auto& problems = tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems");
        const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks").All();
        ASSERT_EQ(tasks.size(), 50u);
        for (const WorkTaskPatternMaster& task : tasks) {
            for (int value : task.PatternIds()) {
                // Everything that may be drawn for this one value, gathered over all the
                // subtrahends where the picker needs one.
                std::vector<WorkNumberSubtract1PatternMaster> drawable;
                if (picker == "up_to_hundred") {
                    // Here the value fixes only the tens, so each subtrahend is asked for in turn.
                    // A single one may find nothing; only the sum of them has to.
                    for (int right : NumberSubtractTwoDigitPicks::UpToHundredSubtrahends()) {
                        const auto some = NumberSubtractTwoDigitPicks::Candidates(picker, problems, value, right);
                        drawable.insert(drawable.end(), some.begin(), some.end());
                    }
                } else {
                    drawable = NumberSubtractTwoDigitPicks::Candidates(picker, problems, value);
                }
                // An empty list would let the checks below pass without looking at a single
                // problem.
                EXPECT_FALSE(drawable.empty()) << "task " << task.TaskId() << " value " << value;
                for (const WorkNumberSubtract1PatternMaster& p : drawable) {
                    const std::string fact = std::to_string(p.LeftNumber()) + "-" + std::to_string(p.RightNumber()) + "=" + std::to_string(p.ResultNumber());
                    EXPECT_EQ(p.LeftNumber() - p.RightNumber(), p.ResultNumber()) << fact;
                    if (core == 9 || core == 10) {
                        EXPECT_GE(p.ResultNumber(), 1) << fact << ": the keypad takes no lone 0";
                    }
                    // Core 10 is left out because it shows a formula and no pictures, so its
                    // minuends may go past twenty.
                    if (core != 10) {
                        EXPECT_LE(p.LeftNumber(), 20) << fact << ": more pictures than the screen holds";
                    }
                    if (core == 11) {
                        EXPECT_LE(p.ResultNumber(), 10) << fact << ": fewer than three choices";
                    }
                    // The limit is read from the row here, as the row sets the largest choice of
                    // this core.
                    if (core == 7) {
                        EXPECT_LE(p.ResultNumber(), row.Int("max_choice")) << fact << ": fewer than three choices";
                    }
                }
            }
        }
    }
    // Guards the filters above: if a renamed kind or picker let rows slip out, the loop would
    // check less and still pass. Adding or removing a work of these cores means changing this
    // number.
    EXPECT_EQ(rows, 16) << "the sixteen works of these cores";
}

}  // namespace
}  // namespace MyProject
