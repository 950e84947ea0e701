// The number-line subtraction cores on their shipped templates: the line and title each builds, a
// neighbouring number only clears the sheet, and the result written hops back along the line and
// reports one right answer; numbers the line cannot show are refused at setup.
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractRowBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore2/NumberSubtractCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore3/NumberSubtractCore3Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberArrow;
using MyProject::WorkNumberSubtract1PatternMaster;
using Core2 = MyProject::NumberSubtractCore::NumberSubtractCore2::NumberSubtractCore2Controller;
using Core3 = MyProject::NumberSubtractCore::NumberSubtractCore3::NumberSubtractCore3Controller;
using Strings = std::vector<std::string>;
constexpr const char* kCore2 = "Work/Common/NumberSubtract/NumberSubtractCore2";
constexpr const char* kCore3 = "Work/Common/NumberSubtract/NumberSubtractCore3";
// A shipped row of each core, for the title the host hands it.
constexpr const char* kCore2Row = "number_subtract_less_than_5_1";
constexpr const char* kCore3Row = "number_subtract_few_5_1";

// Pads the number to three digits, so 7 gives "number_basic/007_number_basic.ogg". The titles
// below expect this clip name for each numeral they read out.
std::string Number(int n) {
    char name[48];
    std::snprintf(name, sizeof name, "number_basic/%03d_number_basic.ogg", n);
    return name;
}
// The path must lead to a node with a text component, since neither lookup is checked before use.
std::string LabelAt(Platform::Node* root, const char* path) { return TextOf(root->Find(path)->GetComponent<Platform::TextBase>()); }
Platform::Color Colour(MyProject::CommonSpriteColorType type) { return MyProject::CommonSpriteColorTypeExtensionMethods::GetColor(type); }

// The numerals of the line in order.
Strings Numerals(Platform::Node* root) {
    Strings out;
    // The texts keep the order the line gives them, so front() and back() of the result stand for
    // the two ends of the line.
    for (Platform::TextBase* t : root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberTexts()) out.push_back(t->text());
    return out;
}
// The index is a place on the line, not the number shown there: on a line from 1, index 6 holds
// the numeral 7. A place past the end makes at() throw.
Platform::TextBase* NumeralOf(Platform::Node* root, int index) {
    return root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberTexts().at(static_cast<size_t>(index));
}

// The arrows that have shown, by index, with the step each shows.
std::vector<std::pair<int, std::string>> ShownHops(Platform::Node* root) {
    std::vector<std::pair<int, std::string>> out;
    const auto& arrows = root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberArrows();
    // An arrow counts as shown once its alpha is above a half. The list runs by index along the
    // line, not by the order in which the arrows appeared, so the hops of 7 - 3 read "3", "2",
    // "1".
    for (size_t i = 0; i < arrows.size(); ++i)
        if (arrows[i]->ArrowSpriteRenderer()->color().a > 0.5f) out.emplace_back(static_cast<int>(i), arrows[i]->NumberText()->text());
    return out;
}

TEST(NumberSubtractCore2, AsksForTheSmallerNumberAndHopsBackFromTheLeftNumberToIt) {
    HandwritingBoard board;
    const TestSupport::ShippedWorkRow work(kCore2Row);
    Core2* core = board.Make<Core2>(kCore2);
    // The last two arguments are the ends of the line, 1 and 9. Labels, colours and title are read
    // only once this setup has been awaited.
    auto setup = core->SetupAsync(work.Attach(board.Setup()), WorkNumberSubtract1PatternMaster(7, 3, 4), 1, 9);
    board.Await(setup);
    Platform::Node* root = board.root;
    EXPECT_EQ(LabelAt(root, "Formula/Left"), "7");
    EXPECT_EQ(LabelAt(root, "Formula/Right"), "3");
    EXPECT_EQ(Numerals(root), (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // The line starts at 1, so index 6 is the numeral 7.
    EXPECT_EQ(NumeralOf(root, 6)->color(), Colour(MyProject::CommonSpriteColorType::RED)) << "the left number is marked";
    // The expected title is filled from the same shipped row with the problem's own numbers and
    // clips, so the test follows the row's wording instead of spelling it out.
    const MyProject::WorkTitle title = work.Title({{"left", "7", Number(7)}, {"right", "3", Number(3)}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
    // The sheet asks for the result, 7 - 3 = 4, and not for one of the numbers already in the
    // formula.
    EXPECT_EQ(board.Model(), "4");
    EXPECT_TRUE(ShownHops(root).empty());

    // 5 is one above the result. In this test file the wrong numbers are written with false and
    // the right ones with the default.
    board.Write(5, false);
    EXPECT_TRUE(board.host.answers.empty()) << "a neighbouring number is never a miss";
    EXPECT_TRUE(ShownHops(root).empty()) << "nothing hops before the answer";

    // The same board takes the right number without a new setup, which shows that the wrong one
    // left the sheet usable.
    board.Write(4);
    // Comparing the whole list catches a second report as well as an earlier miss, where a look at
    // the last answer would not.
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    EXPECT_TRUE(board.host.blockedAtRightAnswer);
    EXPECT_EQ(LabelAt(root, "Formula/Question"), "4");
    // Index 3 is the numeral 4, the place where the hops from 7 end.
    EXPECT_EQ(NumeralOf(root, 3)->color(), Colour(MyProject::CommonSpriteColorType::RED)) << "the result is marked";
    // Arrow i joins numerals i and i + 1: three steps back from 7, counted from the left number's side.
    EXPECT_EQ(ShownHops(root), (std::vector<std::pair<int, std::string>>{{3, "3"}, {4, "2"}, {5, "1"}}));
}

// The written answer hops as it fills the slot where the row says so; the less-than line's answer hops
// only after the line's hops, and its whole formula hops with the answer.
TEST(NumberSubtractCore2, TheWrittenAnswerHopsAsItFillsTheSlotWhereTheRowSaysSo) {
    // Each pair holds a row and whether the slot itself hops before the line does. Both rows get
    // the same problem, 7 - 3 on a line from 1 to 9, so a difference in motion comes from the row.
    for (const auto& [rowId, hops] : {std::pair{"number_subtract_up_to_ten_2_1", true}, std::pair{kCore2Row, false}}) {
        // The two motions exclude each other here: a row either moves the slot inside the formula
        // or moves the formula as a whole.
        const bool formulaHops = !hops;
        SCOPED_TRACE(rowId);
        HandwritingBoard board;
        const TestSupport::ShippedWorkRow work(rowId);
        Core2* core = board.Make<Core2>(kCore2);
        auto setup = core->SetupAsync(work.Attach(board.Setup()), WorkNumberSubtract1PatternMaster(7, 3, 4), 1, 9);
        board.Await(setup);
        Platform::Node* slot = board.root->Find("Formula/Question");
        // Local positions keep the two motions apart. When the whole formula moves, the slot moves
        // with it in the world but stays at rest inside its parent. The rest pose has to be taken
        // after setup and before the answer.
        const glm::vec3 rest = slot->LocalPosition();
        Platform::Node* formula = board.root->Find("Formula");
        const glm::vec3 formulaRest = formula->LocalPosition();
        const glm::vec3 formulaScale = formula->LocalScale();
        // The strokes and the tap are sent by hand because the motion has to be watched between
        // the tap and the first arrow, before the hops have finished.
        MyProject::WorkPlayerSupport::DrawStrokes(board.engine, MyProject::DrawCharacterWorks::StrokesOnSheet(board.root, "4"));
        Platform::UITestInput::Tap(board.Canvas()->GetNode()->Find("Root/CompleteButton"));
        bool moved = false, formulaMoved = false;
        // The run ends at the first arrow shown, so motion after that is not counted. If no arrow
        // shows within the limit the test stops here, as the flags would then say nothing about
        // the order.
        ASSERT_TRUE(board.engine.RunUntil(
            [&] {
                // The flag stays set once the slot has left its rest pose, because a hop comes
                // back to where it began and a look at the end would miss it. The small threshold
                // ignores rounding noise.
                moved = moved || glm::length(slot->LocalPosition() - rest) > 1e-3f;
                formulaMoved = formulaMoved || glm::length(formula->LocalPosition() - formulaRest) > 1e-3f ||
                               glm::length(formula->LocalScale() - formulaScale) > 1e-3f;
                return !ShownHops(board.root).empty();
            },
            6'000));
        EXPECT_EQ(moved, hops) << "before the line's first hop";
        EXPECT_EQ(formulaMoved, formulaHops) << "the whole formula, before the line's first hop";
    }
}

// A result of 0 needs a line from 0; the line's ends are the adapter's.
TEST(NumberSubtractCore2, AResultOfZeroIsAskedOnALineFromZero) {
    HandwritingBoard board;
    const TestSupport::ShippedWorkRow work(kCore2Row);
    Core2* core = board.Make<Core2>(kCore2);
    // This form of setup takes left, right and result as separate numbers, followed by the ends of
    // the line, here 0 and 9.
    auto setup = core->SetupAsync(work.Attach(board.Setup()), 3, 3, 0, 0, 9);
    board.Await(setup);
    EXPECT_EQ(Numerals(board.root).front(), "0");
    EXPECT_EQ(board.Model(), "0");
    board.Write(0);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    // On a line from 0 the index equals the numeral, so arrows 0 to 2 cover the way from 3 back to
    // 0. The arrow next to 3 is step 1 and the one next to 0 is step 3.
    EXPECT_EQ(ShownHops(board.root), (std::vector<std::pair<int, std::string>>{{0, "3"}, {1, "2"}, {2, "1"}}));
}

TEST(NumberSubtractLineCores, NumbersTheLineCannotShowAreRefusedAtSetup) {
    struct Case {
        const char* what;
        int left, right, result, min, max;
    };
    // The cases lie on both sides of the line. 12 - 3 = 9 has a result that fits, so only the left
    // number is out of range. With 4 - 1 on a line from 5, both the left number and the result
    // fall before its start.
    for (const Case& c : {Case{"a result of 0 on a line from 1", 3, 3, 0, 1, 9}, Case{"a left number past the line", 12, 3, 9, 1, 9},
                          Case{"a left number before the line", 4, 1, 3, 5, 9}}) {
        SCOPED_TRACE(c.what);
        HandwritingBoard board;
        const TestSupport::ShippedWorkRow work(kCore2Row);
        Core2* core = board.Make<Core2>(kCore2);
        // Taking the result inside the check lets an exception count whether the call throws it or
        // the returned task carries it.
        EXPECT_THROW(core->SetupAsync(work.Attach(board.Setup()), c.left, c.right, c.result, c.min, c.max).GetResult(), Platform::InvalidOperationException);
    }
    struct Pair {
        int left, right;
    };
    // Core 3 is given no line ends, and its line runs from 1 to 9. Both formula numbers need a
    // numeral there: 10 lies past the end, and the 0 of 5 - 0 lies before the start.
    for (const Pair p : {Pair{10, 3}, Pair{5, 0}}) {
        SCOPED_TRACE(std::to_string(p.left) + "-" + std::to_string(p.right));
        HandwritingBoard board;
        const TestSupport::ShippedWorkRow work(kCore3Row);
        Core3* core = board.Make<Core3>(kCore3);
        EXPECT_THROW(core->SetupAsync(work.Attach(board.Setup()), p.left, p.right, p.left - p.right).GetResult(), Platform::InvalidOperationException);
    }
}

TEST(NumberSubtractCore3, AsksHowMuchSmallerAndHopsFromTheLeftNumberBackToTheRightOne) {
    HandwritingBoard board;
    const TestSupport::ShippedWorkRow work(kCore3Row);
    Core3* core = board.Make<Core3>(kCore3);
    auto setup = core->SetupAsync(work.Attach(board.Setup()), WorkNumberSubtract1PatternMaster(7, 3, 4));
    board.Await(setup);
    Platform::Node* root = board.root;
    EXPECT_EQ(LabelAt(root, "Formula/Right"), "3");
    EXPECT_EQ(LabelAt(root, "Formula/Left"), "7");
    EXPECT_EQ(Numerals(root), (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    const Platform::Color black = Colour(MyProject::CommonSpriteColorType::BLACK);
    // The two compared numbers share one colour: index 6 is the 7 and index 2 is the 3. Index 3,
    // the numeral 4, must differ, so the answer is not marked in advance.
    EXPECT_EQ(NumeralOf(root, 6)->color(), black);
    EXPECT_EQ(NumeralOf(root, 2)->color(), black);
    EXPECT_NE(NumeralOf(root, 3)->color(), black);
    const MyProject::WorkTitle title = work.Title({{"left", "7", Number(7)}, {"right", "3", Number(3)}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
    // The placeholders are passed with left first, yet the clip of 3 leads. The reading order
    // therefore comes from the row's title and not from the order of the arguments.
    EXPECT_EQ(title.voices.front(), Number(3)) << "the smaller number is read first";
    EXPECT_EQ(board.Model(), "4");

    // This time the neighbour lies one below the result. It is also the right number of the
    // formula, and it must still leave no answer and no hop.
    board.Write(3, false);
    EXPECT_TRUE(board.host.answers.empty());
    EXPECT_TRUE(ShownHops(root).empty());

    board.Write(4);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    EXPECT_TRUE(board.host.blockedAtRightAnswer);
    EXPECT_EQ(LabelAt(root, "Formula/Question"), "4");
    // Four arrows join 3 to 7, and the count from 7's side ends at "4", the answer itself. Core 2
    // makes three hops for the same problem, as many as are taken away, and lands on the result.
    EXPECT_EQ(ShownHops(root), (std::vector<std::pair<int, std::string>>{{2, "4"}, {3, "3"}, {4, "2"}, {5, "1"}}));
}

// Every row of the line cores draws its task's problem by its picker through the row's tables, and the
// core lays it out on its line, asks for its result and reports it written: for tasks of the first,
// middle and last missions.
TEST(NumberSubtractLineCores, EachRowSetsUpItsTasksOnItsLine) {
    SubtractRowBoard::ForEachRowTask<HandwritingBoard>({"NumberSubtractCore2", "NumberSubtractCore3"}, {1, 26, 41, 50},
                                                       [](HandwritingBoard& board, const MyProject::WorkRow& row, int) {
        // The problem is read back from the formula because the row's picker chose it. The checks
        // below hold for whichever numbers were drawn.
        const int left = std::stoi(LabelAt(board.root, "Formula/Left"));
        const int right = std::stoi(LabelAt(board.root, "Formula/Right"));
        EXPECT_EQ(board.Model(), std::to_string(left - right));
        // Only the within-ten tables may draw a problem that takes nothing.
        if (!row.Is("picker", "up_to_ten_result_on_line")) {
            EXPECT_GE(right, 1);
        }
        const Strings numerals = Numerals(board.root);
        const bool isCore2 = row.Kind().name == "NumberSubtractCore2";
        // Core 2's line is the row's (fixed ends, or from the minuend down nine); core 3's runs from 1 to 9.
        const MyProject::NumberSubtractRowPicker::Bounds line =
            isCore2 ? MyProject::NumberSubtractRowPicker::LineBounds(row, MyProject::WorkNumberSubtract1PatternMaster(left, right, left - right))
                    : MyProject::NumberSubtractRowPicker::Bounds{1, 9};
        // The expected ends come from the row's own bounds, so the first and last numerals are
        // compared with the line this very problem should get.
        const int first = line.min;
        EXPECT_EQ(numerals.front(), std::to_string(first));
        EXPECT_EQ(numerals.back(), std::to_string(line.max));
        EXPECT_LE(first, left - right) << "the result has a numeral";
        // Only the emphasised left number is looked for, since the wording around it differs from
        // row to row. The full title is printed when the search fails.
        EXPECT_NE(board.host.title.text.find("<style=em>" + std::to_string(left) + "</style>"), std::string::npos) << board.host.title.text;
        board.Write(left - right);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    });
}

}  // namespace
