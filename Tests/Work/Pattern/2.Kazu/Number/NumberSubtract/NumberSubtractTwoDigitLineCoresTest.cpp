// The two-digit subtraction line cores on their shipped templates, called as their works call them: the
// line and title each builds, the wrong and the right answer through the screen's own input, the hops of
// the right one, and bounds that cannot show the problem refused naming the work. Then every shipped row
// of the kinds, for tasks of the first, middle and last missions, set up and answered on its line.
#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/CardScreenBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractRowBoard.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineRunTime.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore13/NumberSubtractTwoDigitCore13Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore3/NumberSubtractTwoDigitCore3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore4/NumberSubtractTwoDigitCore4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore5/NumberSubtractTwoDigitCore5Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore8/NumberSubtractTwoDigitCore8Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::WorkNumberSubtract1PatternMaster;
using Row = WorkNumberSubtract1PatternMaster;
namespace Cores = MyProject::NumberSubtractTwoDigitCore;
using Core3 = Cores::NumberSubtractTwoDigitCore3::NumberSubtractTwoDigitCore3Controller;
using Core4 = Cores::NumberSubtractTwoDigitCore4::NumberSubtractTwoDigitCore4Controller;
using Core5 = Cores::NumberSubtractTwoDigitCore5::NumberSubtractTwoDigitCore5Controller;
using Core8 = Cores::NumberSubtractTwoDigitCore8::NumberSubtractTwoDigitCore8Controller;
using Core13 = Cores::NumberSubtractTwoDigitCore13::NumberSubtractTwoDigitCore13Controller;
using Strings = std::vector<std::string>;
using Hops = std::vector<std::pair<int, std::string>>;

std::string Template(int core) { return "Work/Common/NumberSubtract/NumberSubtractTwoDigitCore" + std::to_string(core); }

// The number is padded to three digits, so 14 gives "number_basic/014_number_basic.ogg". The fixed
// text is 30 characters, which leaves room in the buffer for the longest int and the closing zero.
std::string Number(int n) {
    char name[48];
    std::snprintf(name, sizeof name, "number_basic/%03d_number_basic.ogg", n);
    return name;
}
// The path must name an existing node that carries a text, since the result of Find is used
// unchecked.
std::string LabelAt(Platform::Node* root, const char* path) { return TextOf(root->Find(path)->GetComponent<Platform::TextBase>()); }
Platform::Color Colour(MyProject::CommonSpriteColorType type) { return MyProject::CommonSpriteColorTypeExtensionMethods::GetColor(type); }

// Fits the cores whose line is a NumberLineRunTime. Core 3 has a NumberLineAddition1 instead, so
// helpers that must serve both kinds go through NumeralTexts.
MyProject::NumberLineRunTime* LineOf(Platform::Node* root) { return root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>(); }
// The built lines and the fixed line of the arrow core.
std::vector<Platform::TextBase*> NumeralTexts(Platform::Node* root) {
    // The fixed line is looked for first, and its absence means the line was built at run time.
    // Numerals, NumeralOf and OnLine all rest on this choice, so they work on either kind of line.
    if (auto* fixed = root->Find("NumberLine")->GetComponent<MyProject::NumberLineAddition1>()) return fixed->NumberTexts();
    return LineOf(root)->NumberTexts();
}
Strings Numerals(Platform::Node* root) {
    Strings out;
    for (Platform::TextBase* t : NumeralTexts(root)) out.push_back(t->text());
    return out;
}
// The index is a place on the line, not the number shown: on a line from 6, index 2 is the numeral
// 8. A place off the line makes at() throw instead of reading past the end.
Platform::TextBase* NumeralOf(Platform::Node* root, int index) { return NumeralTexts(root).at(static_cast<size_t>(index)); }
// The fixed line's hop labels that show a count, by index.
Hops FixedHops(Platform::Node* root) {
    Hops out;
    // The arrows are numbered without gaps, so the first missing node ends the loop. An arrow with
    // an empty label is skipped but still uses up its index, which keeps the result comparable
    // with BackFrom.
    for (int i = 0;; ++i) {
        Platform::Node* label = root->Find("NumberLine/Arrows/Arrow" + std::to_string(i) + "/Label");
        if (!label) return out;
        const std::string text = TextOf(label->GetComponent<Platform::TextBase>());
        if (!text.empty()) out.emplace_back(i, text);
    }
}
// The arrows that have shown, by index, with the count each shows.
Hops ShownHops(Platform::Node* root) {
    Hops out;
    const auto& arrows = LineOf(root)->NumberArrows();
    // A hop counts as shown once its sprite is more than half opaque, so arrows that are still
    // transparent stay out of the list.
    for (size_t i = 0; i < arrows.size(); ++i)
        if (arrows[i]->ArrowSpriteRenderer()->color().a > 0.5f) out.emplace_back(static_cast<int>(i), arrows[i]->NumberText()->text());
    return out;
}
// Hops counted 1, 2, ... from the arrow before `from` back to the one after `to` (arrow i joins numerals i
// and i + 1).
Hops BackFrom(int fromIndex, int toIndex) {
    // Both arguments are places on the line. BackFrom(4, 1) gives arrow 1 with "3", arrow 2 with
    // "2" and arrow 3 with "1": the list rises by index, in the order FixedHops and ShownHops
    // collect it, while the counts fall.
    Hops out;
    for (int i = toIndex; i < fromIndex; ++i) out.emplace_back(i, std::to_string(fromIndex - i));
    return out;
}

void ExpectTitle(const Board& board, const std::vector<MyProject::WorkTitleValue>& values) {
    // The expected title is made by the row under test from the given values, so the check covers
    // the values the core passed on and not the wording. Without a row there is nothing to build
    // it from. The assertion leaves this helper, not the calling test.
    ASSERT_TRUE(board.kindRow);
    const MyProject::WorkTitle title = board.kindRow->Title(values);
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
}

// Runs the setup and expects it refused with a message naming the work.
template <class Board, class Setup>
void ExpectRefused(Board& board, Setup setup) {
    try {
        // The refusal may be thrown by the call itself or be held in the task until GetResult, so
        // both stand inside the try. An exception of another type is not caught here and fails the
        // test.
        auto task = setup();
        board.engine.RunUntil([&] { return task.IsCompleted(); }, 600);
        task.GetResult();
        ADD_FAILURE() << "accepted";
    } catch (const Platform::InvalidOperationException& e) {
        // The message has to contain the id of the row, so that a bad bound can be traced to its
        // work.
        EXPECT_NE(std::string(e.what()).find(board.kindRow->Row().Id()), std::string::npos) << e.what();
    }
}

// Core 3: 14 - 6 = 8 on the borrowing work's line from 14 - 8. The arrow starts over 14; letting go on 14
// is a miss; 8 hops back six times from 14.
TEST(NumberSubtractTwoDigitCore3, TheArrowGoesFromTheMinuendToTheAnswerAndTheLineHopsBack) {
    Board board;
    Core3* core = board.Make<Core3>(Template(3));
    // The line starts at 6 and has nine places, so a number n stands at index n - 6: the minuend
    // 14 at index 8 and the result 8 at index 2.
    auto setup = core->SetupAsync(board.Setup(), Row(14, 6, 8), 6, true);
    board.Await(setup);
    Platform::Node* root = board.root;
    EXPECT_EQ(Numerals(root), (Strings{"6", "7", "8", "9", "10", "11", "12", "13", "14"}));
    EXPECT_EQ(NumeralOf(root, 8)->color(), Colour(MyProject::CommonSpriteColorType::RED)) << "the minuend is marked";
    ExpectTitle(board, {{"left", "14", Number(14)}, {"right", "6", Number(6)}});
    Platform::Node* arrow = root->Find("NumberLine/Arrow");
    EXPECT_NEAR(arrow->LocalPosition().x, NumeralOf(root, 8)->AsComponent()->GetNode()->LocalPosition().x, 1e-3) << "the minuend stands on the last place";

    // The arrow already rests over 14, so this drag ends where it began and still has to count as
    // an answer.
    Platform::UITestInput::DragTo(arrow, NumeralOf(root, 8)->AsComponent()->GetNode(), 10);
    board.Seconds(2);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false})) << "letting go on the minuend is a miss";
    // Index 2 is the numeral 8, which is 14 - 6.
    Platform::UITestInput::DragTo(arrow, NumeralOf(root, 2)->AsComponent()->GetNode(), 10);
    // The right answer is reported some time after the drop, so the frames run until it arrives.
    // The miss from before stays in the list, which is why false comes first below.
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(board.host.blockedAtRightAnswer);
    EXPECT_EQ(NumeralOf(root, 2)->color(), Colour(MyProject::CommonSpriteColorType::RED)) << "the result is marked";
    // From index 8 back to index 2 are six arrows, 7 down to 2, counted "1" to "6".
    EXPECT_EQ(FixedHops(root), BackFrom(8, 2));
}

// The hand runs only when the work allows it and the task is the first of missions 1 to 5; a line that
// cannot hold the minuend and the result is refused.
TEST(NumberSubtractTwoDigitCore3, TheHandHintNeedsTheWorksLeaveAndTheBoundsMustHoldBothNumbers) {
    struct Case {
        bool isDragTutorial, firstTask, shown;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.isDragTutorial) + std::to_string(c.firstTask));
        Board board;
        Core3* core = board.Make<Core3>(Template(3));
        // The line from 11 runs to 19 and holds both 15 and 12, so the bounds do not get in the
        // way of what is tested here.
        auto setup = core->SetupAsync(board.Setup(c.firstTask), Row(15, 3, 12), 11, c.isDragTutorial);
        board.Await(setup);
        board.Seconds(1);
        EXPECT_EQ(board.root->Find("DragTutorial")->GetComponent<MyProject::DragTutorial>()->IsPlaying(), c.shown);
    }
    // Nine places from the start: 14 - 6 from 9 leaves 8 before the line, from 5 puts 14 past it.
    for (const int start : {9, 5}) {
        // A fresh board for each start keeps the first refused setup from touching the second.
        Board board;
        Core3* core = board.Make<Core3>(Template(3));
        ExpectRefused(board, [&] { return core->SetupAsync(board.Setup(), Row(14, 6, 8), start, false); });
    }
}

// Core 4: 15 - 3 = 12 and 17 - 3 = 14 on the line 8 .. 17. A card on the other panel is a miss; a placed
// card stays; the second places the answer.
TEST(NumberSubtractTwoDigitCore4, EachResultGoesOntoItsOwnMinuendAndStaysThere) {
    CardBoard board;
    Core4* core = board.Make<Core4>(Template(4));
    auto setup = core->SetupAsync(board.Data(1, 1), {Row(15, 3, 12), Row(17, 3, 14)}, 8, 17);
    board.Await(setup);
    const auto& panels = core->NumberPanels();
    const auto& cards = core->NumberCards();
    ASSERT_EQ(panels.size(), 2u);
    ASSERT_EQ(cards.size(), 2u);
    auto shown = [](MyProject::DroppableNumberPanel* p) { return TextOf(p->GetNode()->Find("Number")->GetComponent<Platform::TextBase>()); };
    EXPECT_EQ(shown(panels[0]), "15");
    EXPECT_EQ(shown(panels[1]), "17");
    // Compared as a set because the order in which the cards are dealt is not part of what is
    // tested. The steps below therefore ask each card for its number before choosing a panel.
    EXPECT_EQ((std::set<int>{cards[0]->Number(), cards[1]->Number()}), (std::set<int>{12, 14}));
    EXPECT_EQ(Numerals(board.root).front(), "8");
    EXPECT_EQ(Numerals(board.root).back(), "17");
    // The title takes its minuend from the first row, 15, and the subtrahend 3 that both rows
    // share.
    ExpectTitle(board, {{"left", "15", Number(15)}, {"right", "3", Number(3)}});
    auto panelOf = [&](MyProject::DraggableNumberCard* card, bool right) {
        // The card 12 belongs on panel 0 and the card 14 on panel 1; asking for the wrong panel
        // turns the choice round. For 14 with right false, both sides of the comparison are false,
        // so it gives panel 0.
        const bool onFirst = (card->Number() == 12) == right;
        return panels[onFirst ? 0 : 1]->DropComponent()->GetNode();
    };
    board.Drop(cards[0]->GetNode()->Find("Plate"), panelOf(cards[0], false));
    EXPECT_EQ(board.cardMisses, 1);
    board.Drop(cards[0]->GetNode()->Find("Plate"), panelOf(cards[0], true));
    // Taken after the right drop, so the drag that follows can be shown to leave the card exactly
    // where it was.
    const glm::vec3 placed = cards[0]->GetNode()->Position();
    board.Drop(cards[0]->GetNode()->Find("Plate"), panelOf(cards[1], true));
    EXPECT_EQ(cards[0]->GetNode()->Position(), placed) << "a placed card stays";
    // One placed card is half the answer, so nothing may be reported yet.
    EXPECT_EQ(board.host.Rights(), 0);
    board.Drop(cards[1]->GetNode()->Find("Plate"), panelOf(cards[1], true));
    // The result of the wait is not checked here; if it runs out, the count on the next line
    // fails.
    board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 600);
    EXPECT_EQ(board.host.Rights(), 1);
    EXPECT_EQ(board.cardMisses, 1);
    EXPECT_TRUE(board.host.blockedAtRightAnswer);
}

// Two rows with one result: the two equal cards each fit either panel, and the second placed answers.
TEST(NumberSubtractTwoDigitCore4, TwoRowsWithOneResultTakeEitherCardOnEitherPanel) {
    CardBoard board;
    Core4* core = board.Make<Core4>(Template(4));
    auto setup = core->SetupAsync(board.Data(1, 1), {Row(15, 3, 12), Row(15, 3, 12)}, 8, 17);
    board.Await(setup);
    const auto& panels = core->NumberPanels();
    const auto& cards = core->NumberCards();
    ASSERT_EQ(cards.size(), 2u);
    // The cards go down crosswise, the second on the first panel, so the test passes only if cards
    // are matched by their number and not by their position in the list.
    board.Drop(cards[1]->GetNode()->Find("Plate"), panels[0]->DropComponent()->GetNode());
    board.Drop(cards[0]->GetNode()->Find("Plate"), panels[1]->DropComponent()->GetNode());
    board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 600);
    EXPECT_EQ(board.host.Rights(), 1);
    EXPECT_EQ(board.cardMisses, 0);
}

// The title names one subtrahend for both rows, and the screen needs two.
TEST(NumberSubtractTwoDigitCore4, PairsWithTwoSubtrahendsOrOneRowAreRefused) {
    for (const std::vector<Row>& rows : {std::vector<Row>{Row(15, 3, 12), Row(17, 5, 12)}, std::vector<Row>{Row(15, 3, 12), Row(17, 4, 13)},
                                         std::vector<Row>{Row(15, 3, 12)}}) {
        CardBoard board;
        Core4* core = board.Make<Core4>(Template(4));
        ExpectRefused(board, [&] { return core->SetupAsync(board.Data(1, 1), rows, 8, 17); });
    }
}

// Core 5: 45 - 3 = 42 on the within-one-hundred line 41 .. 49. A wrong number is a miss; 42 hops back
// three times from 45.
TEST(NumberSubtractTwoDigitCore5, AWrongNumberIsAMissAndTheRightOneHopsBackFromTheMinuend) {
    Board board;
    Core5* core = board.Make<Core5>(Template(5));
    // On the line from 41 a number n stands at index n - 41, so the minuend 45 is at index 4 and
    // the result 42 at index 1.
    auto setup = core->SetupAsync(board.Setup(), Row(45, 3, 42), 41, 49);
    board.Await(setup);
    Platform::Node* root = board.root;
    EXPECT_EQ(LabelAt(root, "Formula/Left"), "45");
    EXPECT_EQ(LabelAt(root, "Formula/Right"), "3");
    EXPECT_EQ(Numerals(root), (Strings{"41", "42", "43", "44", "45", "46", "47", "48", "49"}));
    EXPECT_EQ(NumeralOf(root, 4)->color(), Colour(MyProject::CommonSpriteColorType::RED));
    ExpectTitle(board, {{"left", "45", Number(45)}, {"right", "3", Number(3)}});
    MyProject::NumberKeypad* keypad = core->Keypad();
    EXPECT_EQ(keypad->Digits(), 2);
    auto type = [&](int number) {
        // Digits are typed from the left. The buttons 1 to 9 are counted from zero, so '4' asks
        // for NumberButton(3), and zero has a button of its own.
        for (char c : std::to_string(number)) board.Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
    };
    // 43 has as many digits as the keypad takes, so it is judged as soon as the 3 is tapped, and a
    // miss must not start the hops.
    type(43);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
    EXPECT_TRUE(ShownHops(root).empty());
    // The wrong 43 has to clear before new digits are typed. The wait is turned into frames at 60
    // a second, with two more so that it has surely passed.
    board.engine.Step(static_cast<int>(MyProject::NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
    type(42);
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(board.host.blockedAtRightAnswer);
    EXPECT_EQ(NumeralOf(root, 1)->color(), Colour(MyProject::CommonSpriteColorType::RED)) << "the result is marked";
    // Three hops lead from 45 to 42: arrow 3 shows "1", arrow 2 shows "2" and arrow 1 shows "3".
    EXPECT_EQ(ShownHops(root), BackFrom(4, 1));
}

TEST(NumberSubtractTwoDigitCore5, BoundsWithoutTheMinuendOrTheResultAreRefused) {
    // 45 - 5 = 40 has its result on the tens, off the line 41 .. 49; 52 is past it.
    for (const Row& row : {Row(45, 5, 40), Row(52, 3, 49)}) {
        // Each row breaks one condition alone: 45 is on the line while its result 40 is not, and
        // 49 is on it while its minuend 52 is not.
        Board board;
        Core5* core = board.Make<Core5>(Template(5));
        ExpectRefused(board, [&] { return core->SetupAsync(board.Setup(), row, 41, 49); });
    }
}

// Core 8: how much smaller 5 is than 13, on the line 4 .. 13 with both marked black; a wrong tap is a
// miss, the right one hops back eight times from 13 to 5.
TEST(NumberSubtractTwoDigitCore8, TheRightChoiceHopsBackFromTheMinuendToTheSubtrahend) {
    Board board;
    Core8* core = board.Make<Core8>(Template(8));
    auto setup = core->SetupAsync(board.Setup(), Row(13, 5, 8));
    board.Await(setup);
    Platform::Node* root = board.root;
    EXPECT_EQ(LabelAt(root, "Formula/Right"), "5");
    EXPECT_EQ(LabelAt(root, "Formula/Left"), "13");
    EXPECT_EQ(Numerals(root), (Strings{"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
    const Platform::Color black = Colour(MyProject::CommonSpriteColorType::BLACK);
    EXPECT_EQ(NumeralOf(root, 9)->color(), black);
    EXPECT_EQ(NumeralOf(root, 1)->color(), black);
    ExpectTitle(board, {{"left", "13", Number(13)}, {"right", "5", Number(5)}});
    ASSERT_EQ(core->Buttons().size(), 3u);
    MyProject::NumberButton* wrong = nullptr;
    // Either of the two buttons that do not show 8 will do; the loop keeps the last one it meets.
    for (MyProject::NumberButton* b : core->Buttons())
        if (TextOf(b->NumberText()) != "8") wrong = b;
    ASSERT_NE(wrong, nullptr);
    board.Tap(wrong->GetNode());
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
    EXPECT_EQ(LabelAt(root, "Formula/Question"), "？") << "a wrong tap leaves the slot";
    Platform::UITestInput::Tap(ButtonShowing(root, 8)->GetNode());
    // Checked before the wait for the answer, because the slot's movement may be over by the time
    // the answer is reported.
    EXPECT_TRUE(MovesWithin(board, root->Find("Formula/Question"), 0.9)) << "the slot hops as the result fills it";
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(LabelAt(root, "Formula/Question"), "8");
    // Index 9 back to index 1 is eight hops, the same number as the difference 13 - 5.
    EXPECT_EQ(ShownHops(root), BackFrom(9, 1));
}

// The choices are single digits around the result: 1 offers 1, 2, 3 and 9 only 7, 8, 9.
TEST(NumberSubtractTwoDigitCore8, TheChoicesAreSingleDigitsAroundTheResult) {
    struct Case {
        Row row;
        std::set<std::string> choices;
    };
    // These are the two ends of the range. Around 1 the choices cannot reach down to 0, and around
    // 9 they cannot reach up to 10, so the three numbers shift inwards instead of being cut short.
    for (const Case& c : {Case{Row(10, 9, 1), {"1", "2", "3"}}, Case{Row(18, 9, 9), {"7", "8", "9"}}}) {
        Board board;
        Core8* core = board.Make<Core8>(Template(8));
        auto setup = core->SetupAsync(board.Setup(), c.row);
        board.Await(setup);
        std::set<std::string> shown;
        // Being a set, it would come out smaller than three if two buttons showed the same number,
        // so the comparison also rules out repeated choices.
        for (MyProject::NumberButton* b : core->Buttons()) shown.insert(TextOf(b->NumberText()));
        EXPECT_EQ(shown, c.choices) << c.row.ResultNumber();
    }
    // The within-one-hundred comparison asks the subtrahend, 1 to 8: its choices stay from 1 to 9.
    const TestSupport::ShippedWorkRow tens("number_subtract_up_to_hundred_8_1");
    // The picker may give the choices in any order, so they are sorted before being compared.
    auto sorted = [&](int answer) {
        std::vector<int> v = MyProject::NumberSubtractRowPicker::ChoiceNumbers(tens.Row(), answer);
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sorted(8), (std::vector<int>{6, 7, 8}));
}

// Core 13: how much smaller 5 is than 13, written: a neighbouring digit only clears the sheet; 8 fills
// the slot and hops back eight times from 13 to 5 before the canvas reports.
TEST(NumberSubtractTwoDigitCore13, TheWrittenAnswerHopsBackFromTheMinuendToTheSubtrahend) {
    HandwritingBoard board;
    Core13* core = board.Make<Core13>(Template(13));
    auto setup = core->SetupAsync(board.Setup(), Row(13, 5, 8), 4, 13);
    board.Await(setup);
    Platform::Node* root = board.root;
    EXPECT_EQ(Numerals(root).front(), "4");
    EXPECT_EQ(Numerals(root).back(), "13");
    ExpectTitle(board, {{"left", "13", Number(13)}, {"right", "5", Number(5)}});
    EXPECT_EQ(board.Model(), "8");
    // The tapped and typed cores record false for a wrong answer, while here the list stays empty.
    // That is why the list after the right digit is {true} alone.
    board.Write(7, false);
    EXPECT_TRUE(board.host.answers.empty()) << "the canvas counts no miss";
    EXPECT_TRUE(ShownHops(root).empty());
    // The checks below follow without a wait of their own, so they rely on Write running until the
    // canvas has reported.
    board.Write(8);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(LabelAt(root, "Formula/Question"), "8");
    EXPECT_EQ(ShownHops(root), BackFrom(9, 1));
}

TEST(NumberSubtractTwoDigitCore13, BoundsWithoutTheMinuendOrTheSubtrahendAreRefused) {
    // The within-nineteen line 11 .. 19 holds 15 - 12 but not 15 - 3 (3 is off it) nor 21 - 12.
    for (const Row& row : {Row(15, 3, 12), Row(21, 12, 9)}) {
        // This core needs the minuend and the subtrahend on the line, not the result. In the first
        // row 15 and the result 12 are both on it and the missing 3 is still enough to refuse; in
        // the second 12 is on it and 21 is not.
        HandwritingBoard board;
        Core13* core = board.Make<Core13>(Template(13));
        ExpectRefused(board, [&] { return core->SetupAsync(board.Setup(), row, 11, 19); });
    }
}

// Every shipped row of the line kinds draws its tasks' problems through its picker and tables, lays them on
// its line with the minuend and the number the hops land on both shown, and takes the right answer.
const std::initializer_list<int> kTasks{1, 26, 41, 50};

// Reads the emphasised number at place k of a title, counted from zero. Each search starts one
// character past the last tag found, the 10 skips the tag itself, and stoi stops at the first
// character after the digits. The title must hold more than k such tags, each followed directly by
// a number.
int Emphasised(const std::string& title, size_t k) {
    size_t at = 0;
    for (size_t i = 0; i <= k; ++i) at = title.find("<style=em>", i ? at + 1 : 0);
    return std::stoi(title.substr(at + 10));
}
// Compares the texts on the line, so it tells whether the number can really be seen there and not
// just whether it lies between the bounds.
bool OnLine(Platform::Node* root, int n) {
    const Strings numerals = Numerals(root);
    return std::find(numerals.begin(), numerals.end(), std::to_string(n)) != numerals.end();
}

TEST(NumberSubtractTwoDigitLineRows, EachArrowAndKeypadRowTakesTheNumberRightSmallerOnItsLine) {
    SubtractRowBoard::ForEachRowTask<Board>({"NumberSubtractTwoDigitCore3"}, kTasks, [](Board& board, const MyProject::WorkRow&, int) {
        // The problem is read back from the title, with the minuend emphasised first and the
        // subtrahend second, so the test needs no knowledge of what the picker drew.
        const int left = Emphasised(board.host.title.text, 0);
        const int result = left - Emphasised(board.host.title.text, 1);
        // This has to come before the drag, since a result off the line would give an index that
        // is no place on it. A failure ends this task's check and not the loop over the others.
        ASSERT_TRUE(OnLine(board.root, left) && OnLine(board.root, result)) << left << " " << result;
        // The first numeral turns numbers into places: on a line from 6 the result 8 is at index
        // 2.
        const int first = std::stoi(Numerals(board.root).front());
        Platform::UITestInput::DragTo(board.root->Find("NumberLine/Arrow"), NumeralOf(board.root, result - first)->AsComponent()->GetNode(), 10);
        ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    });
    SubtractRowBoard::ForEachRowTask<Board>({"NumberSubtractTwoDigitCore5"}, kTasks, [](Board& board, const MyProject::WorkRow&, int) {
        // Here the problem is read from the formula's labels instead of the title, and the result
        // is worked out from what the child sees.
        const int left = std::stoi(LabelAt(board.root, "Formula/Left"));
        const int result = left - std::stoi(LabelAt(board.root, "Formula/Right"));
        ASSERT_TRUE(OnLine(board.root, left) && OnLine(board.root, result)) << left << " " << result;
        auto* keypad = board.root->GetComponentInChildren<MyProject::NumberKeypad>();
        for (char c : std::to_string(result)) board.Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
        ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    });
}

TEST(NumberSubtractTwoDigitLineRows, EachHowMuchSmallerRowShowsBothNumbersAndTakesTheirDifference) {
    SubtractRowBoard::ForEachRowTask<Board>({"NumberSubtractTwoDigitCore8"}, kTasks, [](Board& board, const MyProject::WorkRow& row, int) {
        const int smaller = std::stoi(LabelAt(board.root, "Formula/Right"));
        const int left = std::stoi(LabelAt(board.root, "Formula/Left"));
        ASSERT_TRUE(OnLine(board.root, left) && OnLine(board.root, smaller)) << left << " " << smaller;
        // In these rows the smaller number in the formula is the row's result, and the button to
        // tap is its subtrahend. A smaller number of 42 passes, while 40 would fail.
        if (row.Is("on_line", "result")) {
            EXPECT_NE(smaller % 10, 0) << "a line of the tens never gets a result on the tens";
        }
        // The right choice is found by the number it shows. A null here means that the difference
        // was not among the choices, so it is checked before the tap.
        MyProject::NumberButton* right = ButtonShowing(board.root, left - smaller);
        ASSERT_NE(right, nullptr);
        board.Tap(right->GetNode());
        ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        const int first = std::stoi(Numerals(board.root).front());
        // BackFrom takes places, so the first numeral is taken off both numbers: on a line from 4,
        // 13 and 5 become 9 and 1.
        EXPECT_EQ(ShownHops(board.root), BackFrom(left - first, smaller - first)) << "the hops count from left back to the smaller number";
    });
    SubtractRowBoard::ForEachRowTask<HandwritingBoard>({"NumberSubtractTwoDigitCore13"}, kTasks,
                                                       [](HandwritingBoard& board, const MyProject::WorkRow&, int) {
        const int right = std::stoi(LabelAt(board.root, "Formula/Right"));
        const int left = std::stoi(LabelAt(board.root, "Formula/Left"));
        ASSERT_TRUE(OnLine(board.root, left) && OnLine(board.root, right)) << left << " " << right;
        // The sheet must expect the difference of the two numbers shown, and this is checked
        // before anything is written so that a wrong expectation is told apart from a digit that
        // was not recognised.
        EXPECT_EQ(board.Model(), std::to_string(left - right));
        board.Write(left - right);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    });
}

TEST(NumberSubtractTwoDigitLineRows, EachCardRowPutsTwoResultsOfOneSubtrahendOnTheirMinuends) {
    SubtractRowBoard::ForEachRowTask<CardBoard>({"NumberSubtractTwoDigitCore4"}, kTasks, [](CardBoard& board, const MyProject::WorkRow&, int) {
        auto* core = board.root->GetComponent<Core4>();
        // This title emphasises the shared subtrahend first, unlike that of core 3, where the
        // minuend comes first.
        const int subtrahend = Emphasised(board.host.title.text, 0);
        ASSERT_EQ(core->NumberPanels().size(), 2u);
        for (MyProject::DraggableNumberCard* card : core->NumberCards()) {
            for (MyProject::DroppableNumberPanel* panel : core->NumberPanels()) {
                const int minuend = std::stoi(TextOf(panel->GetNode()->Find("Number")->GetComponent<Platform::TextBase>()));
                EXPECT_TRUE(OnLine(board.root, minuend)) << minuend;
                // With one subtrahend, two different minuends give two different results, so a
                // card fits a single panel: for 15 and 17 less 3, the card 12 goes to 15 and the
                // card 14 to 17. Other pairings are passed over, so no miss should be counted.
                if (minuend - subtrahend == card->Number()) board.Drop(card->GetNode()->Find("Plate"), panel->DropComponent()->GetNode());
            }
        }
        board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 600);
        // Also catches a wait that ran out, since the list would then still be empty.
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        EXPECT_EQ(board.cardMisses, 0);
    });
}

// The pair and the line-from-m-8 tasks fail at load naming the task when a row leaves nothing to draw:
// a subtrahend list that is only the left-out one, a within-nineteen set that no subtrahend keeps above
// ten, and a subtrahend that fewer than two minuends have.
TEST(NumberSubtractTwoDigitLineRows, TaskRowsThatLeaveThePairOrTheLineNothingToDrawFailNamingTheTask) {
    using MyProject::WorkTaskPatternMaster;
    // The rows are laid out for the cases below: the subtrahend 5 has two minuends, 13 and 14, and
    // 1 has two, 12 and 13, while 9 has only 13.
    const MyProject::WorkNumberSubtract1PatternMasterTableObject problems(
        {Row(11, 2, 9), Row(13, 5, 8), Row(14, 5, 9), Row(13, 9, 4), Row(12, 1, 11), Row(13, 1, 12), Row(14, 6, 8), Row(15, 4, 11)});
    // The ids in good belong to a task that must pass, those in ids to one that must be refused,
    // and says is the message expected after the refused task's number.
    struct Case {
        const char* picker;
        std::vector<int> good, ids;
        const char* says;
    };
    // The ids are subtrahends for the carry_down pickers and minuends for up_to_nineteen_pair.
    // With the minuends 11 and 15 even the subtrahend 1 brings 11 down to 10, so none is left.
    // With 12 and 15 the subtrahend 1 remains, but in the table only 12 of the two has it.
    for (const Case& c : {Case{"carry_down_no_9", {5}, {9}, "has no value to draw"}, Case{"carry_down_pair", {5}, {2}, "leaves no subtrahend"},
                          Case{"carry_down_pair", {5}, {5, 9}, "may draw the subtrahend 9, but fewer than two minuends"},
                          Case{"up_to_nineteen_pair", {12, 13}, {11, 15}, "leaves no subtrahend"},
                          Case{"up_to_nineteen_pair", {12, 13}, {12, 15}, "may draw the subtrahend 1, but fewer than two minuends"}}) {
        SCOPED_TRACE(std::string(c.picker) + " " + c.says);
        // The good task stands first, so a message about task 7 shows that the check went past
        // task 1 and named the one at fault.
        const std::vector<WorkTaskPatternMaster> tasks{WorkTaskPatternMaster(1, c.good), WorkTaskPatternMaster(7, c.ids)};
        try {
            MyProject::NumberSubtractTwoDigitPicks::CheckTasks(c.picker, tasks, "Master/test_tasks", problems);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // The table's name, the task number and the reason must appear together in this order,
            // so the message leads straight to the row to correct.
            EXPECT_NE(std::string(e.what()).find("Master/test_tasks: task 7 " + std::string(c.says)), std::string::npos) << e.what();
        }
    }
}

}  // namespace
