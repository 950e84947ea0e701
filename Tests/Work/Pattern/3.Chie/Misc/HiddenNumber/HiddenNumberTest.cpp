// The hidden-number works: rows refused at load, the red mark in the name, the numbers a row allows, a wrong and a right tap or line on the shipped templates, and the canvas's
// asked number.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/ThinkingHiddenNumberMaster/Master/Generated/Scripts/Runtime/WorkWisdomHiddenNumber1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumberWorkFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber3Controller.h"

namespace MyProject {
namespace {

using HiddenNumber::HiddenNumber1::HiddenNumber1Controller;
using HiddenNumber::HiddenNumber2::HiddenNumber2Controller;
using HiddenNumber::HiddenNumber3::HiddenNumber3Controller;
using KanaCoreTest::KanaCoreBoard;
using Pattern = WorkWisdomHiddenNumber1PatternMaster;
using Task = WorkTaskPatternMaster;
namespace Rows = HiddenNumber::HiddenNumberRows;

// The cases put the number at the start of the name, twice in a row, at the end and nowhere. In
// "きゅうきゅうしゃ" each occurrence gets a red tag of its own, so the expected text is two tags side by
// side, not one around both. A name without the number comes back unchanged.
TEST(HiddenNumber, TheNumberIsMarkedRedWhereverTheNameHoldsIt) {
    const std::string red = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, "きゅう");
    struct Case { const char* name; std::string marked; };
    for (const Case& c : {Case{"きゅうり", red + "り"}, Case{"きゅうきゅうしゃ", red + red + "しゃ"}, Case{"でんきゅう", "でん" + red},
                          Case{"りんご", "りんご"}})
        EXPECT_EQ(Rows::MarkNumber(c.name, "きゅう"), c.marked) << c.name;
}

// Number 1 with 3 excluded: the buttons show 1 and two distinct others of 2, 4 to 9, every time; the
// two panels 1 and one of those.
TEST(HiddenNumber, TheChoicesHoldTheNumberAndOthersTheRowAllows) {
    // The third argument is the hidden number and the last one the numbers barred as wrong
    // choices. Of 1 to 9 that leaves seven wrong numbers here: 2 and 4 to 9.
    const Pattern row(1, "いちご", 1, "いち", {3});
    const std::set<int> allowed{1, 2, 4, 5, 6, 7, 8, 9};
    std::set<int> seen, seenOnPanels;
    // The draws are random, so coverage is judged over many rounds. If the draw is even, a given
    // wrong number stays off the panels through all 300 with odds of (6/7)^300, about 1 in 10^20.
    for (int draw = 0; draw < 300; ++draw) {
        const std::vector<int> panels = HiddenNumber2Controller::PanelNumbers(row.Number(), Rows::WrongNumbers(row));
        ASSERT_EQ(panels.size(), 2u);
        EXPECT_EQ(std::count(panels.begin(), panels.end(), 1), 1);
        seenOnPanels.insert(panels.begin(), panels.end());

        const std::vector<int> choices = HiddenNumber3Controller::ChoiceNumbers(row.Number(), Rows::WrongNumbers(row));
        ASSERT_EQ(choices.size(), 3u);
        EXPECT_EQ(std::count(choices.begin(), choices.end(), 1), 1);
        // The count above only shows that 1 is not repeated; three distinct values also rule out
        // the same wrong number on two buttons.
        EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 3u);
        seen.insert(choices.begin(), choices.end());
    }
    // Equality checks both ways: the barred 3 and anything outside 1 to 9 never came up, and every
    // permitted number did.
    EXPECT_EQ(seen, allowed);
    EXPECT_EQ(seenOnPanels, allowed);
}

TEST(HiddenNumber, ARowThatCannotBeAnsweredIsRefusedNamingTheTaskAndPattern) {
    KanaCoreBoard board;
    struct Case { Task task; Pattern pattern; const char* message; };
    // Each case spoils one thing. Task 4 asks for pattern 2 while the table holds only pattern 1.
    // In the last case the row bars 1 to 7 and its own number is 8, so 9 is the only wrong number
    // left where two are needed.
    const Case cases[] = {
        {Task(3, {}), Pattern(1, "はち", 8, "はち", {}), "t task 3: no pattern to draw"},
        {Task(4, {2}), Pattern(1, "はち", 8, "はち", {}), "t task 4, pattern 2: no pattern row"},
        {Task(5, {1}), Pattern(1, "ろくろ", 6, "ろく", {}), "t task 5, pattern 1: no picture named ろくろ"},
        {Task(6, {1}), Pattern(1, "はち", 0, "はち", {}), "t task 6, pattern 1: number 0 outside 1 to 9"},
        {Task(7, {1}), Pattern(1, "ばなな", 8, "はち", {}), "t task 7, pattern 1: the name ばなな does not hold はち"},
        {Task(8, {1}), Pattern(1, "はち", 8, "はち", {1, 2, 3, 4, 5, 6, 7}), "t task 8, pattern 1: fewer than 2 wrong numbers left"},
    };
    // Each case gets fresh tables with one task and one pattern, so the message can only come from
    // that pair.
    for (const Case& c : cases) {
        const Rows::TaskTable tasks(std::vector<Task>{c.task});
        const Rows::PatternTable patterns(std::vector<Pattern>{c.pattern});
        try {
            Rows::Validate(tasks, "t", patterns, HiddenNumber3Controller::kWrongCount);
            // Reached only when Validate accepts the row. Without it a case that throws nothing
            // would pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// A wrong tap is one miss and leaves the plain name; a right one marks the number red and answers.
TEST(HiddenNumber, AWrongTapIsAMissAndARightOneShowsTheNumberInRed) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("hidden_number_3_1");
    auto* work = board.Place<HiddenNumber3Controller>(shipped.Row().Kind().templatePath);
    // The buttons grow in after the host's play-in.
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    auto* name = board.task->Find("Name")->GetComponent<Platform::TextBase>();
    // The untouched name is kept because it serves twice: as the text a miss must leave in place,
    // and as the key to the pattern row after the shown text has changed.
    const std::string plain = name->text();
    ASSERT_EQ(work->Choices().size(), 3u);

    const auto finder = HiddenNumberWorkFinder::Finder();
    board.TapNode(finder.wrong(board.task));
    // The miss has to play out before the next tap, so the board is run until it is free again.
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_EQ(name->text(), plain);
    // A few more steps give a shake time to show up as a z rotation, should it be applied to the
    // name.
    board.engine.Step(5);
    EXPECT_EQ(board.task->Find("Name")->LocalEulerAngles().z, 0.0f) << "the pressed button shakes, the name stays still";

    // The finder reads the screen again here. This works because the miss left the name plain: a
    // name with the red tag in it would match no pattern row.
    board.TapNode(finder.right(board.task));
    // The answers pile up in the host, so the wait is for two in all, the earlier miss included.
    ASSERT_TRUE(board.UntilAnswers(2, 600));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("patterns"));
    // Looked up by the saved plain name, since the shown one now carries markup and equals no
    // row's name.
    const auto row = std::find_if(patterns->begin(), patterns->end(), [&](const Pattern& p) { return p.CommonSpriteName() == plain; });
    ASSERT_NE(row, patterns->end()) << plain;
    EXPECT_NE(name->text().find(ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, row->NumberText())), std::string::npos) << name->text();
}

// A line counts from either end; one to the other number is a miss and leaves the plain name.
TEST(HiddenNumber, ALineJoinsTheNameAndItsNumberFromEitherEnd) {
    struct Case { const char* name; bool fromNumber; };
    // Each direction runs on a fresh board, so the answers and the mark of the first run cannot
    // leak into the second.
    for (const Case& c : {Case{"from the name", false}, Case{"from the number", true}}) {
        KanaCoreBoard board;
        const TestSupport::ShippedWorkRow shipped("hidden_number_2_1");
        auto* work = board.Place<HiddenNumber2Controller>(shipped.Row().Kind().templatePath);
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
        // This work keeps the red name in a second text node, so the test watches whether that
        // node is active instead of watching one text change.
        Platform::Node* marked = board.task->Find("NamePanel/Body/Marked");
        // Two panels, one with the hidden number and one without, mean exactly one right and one
        // wrong line. The moves are looked up afresh at each call.
        const auto moves = [&](bool isRight) {
            const auto found = HiddenNumberWorkFinder::LineMoves(board.task, isRight);
            EXPECT_EQ(found.size(), 1u) << c.name;
            return found;
        };
        // The miss is drawn from the name in both cases; only the right line changes direction.
        for (const auto& [nameDot, numberDot] : moves(false)) board.DragTo(board.At(nameDot), board.At(numberDot));
        ASSERT_TRUE(board.UntilFree()) << c.name;
        EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << c.name;
        EXPECT_FALSE(marked->ActiveSelf()) << c.name;

        for (const auto& [nameDot, numberDot] : moves(true)) {
            if (c.fromNumber) board.DragTo(board.At(numberDot), board.At(nameDot));
            else board.DragTo(board.At(nameDot), board.At(numberDot));
        }
        ASSERT_TRUE(board.UntilAnswers(2, 600)) << c.name;
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true})) << c.name;
        EXPECT_TRUE(marked->ActiveSelf()) << c.name;
        // The plain node still holds the unmarked name after the answer, which the row lookup
        // needs.
        const std::string plain = board.task->Find("NamePanel/Body/Plain")->GetComponent<Platform::TextBase>()->text();
        const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("patterns"));
        const auto row = std::find_if(patterns->begin(), patterns->end(), [&](const Pattern& p) { return p.CommonSpriteName() == plain; });
        ASSERT_NE(row, patterns->end()) << plain;
        // The whole marked text is compared, so a tag in the wrong place or a lost character fails
        // too.
        EXPECT_EQ(marked->GetComponent<Platform::TextBase>()->text(), Rows::MarkNumber(plain, row->NumberText())) << c.name;
    }
}

// The canvas asks for the number the shown name hides; its digits' neighbours compete with it.
TEST(HiddenNumber, TheCanvasAsksForTheNumberTheNameHides) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("hidden_number_1_1");
    auto* work = board.Place<HiddenNumber1Controller>(shipped.Row().Kind().templatePath);
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    const int hidden = HiddenNumberWorkFinder::HiddenNumberOf(board.task, "Name");
    // The lookup gives -1 when the shown name matches no row. Stopping here keeps the checks below
    // from comparing against that value.
    ASSERT_GT(hidden, 0);
    EXPECT_EQ(work->CorrectNumber(), hidden);
    EXPECT_EQ(DrawCharacterWorks::AskedCharacter(board.task), std::to_string(hidden));
}

}  // namespace
}  // namespace MyProject
