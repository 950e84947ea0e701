// The picture subtraction cores on their shipped templates with the built picture bundles: the groups,
// sentence and title each builds, a neighbouring number only clears the sheet, and the result written
// takes the pictures away, counts the rest and reports one right answer.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractRowBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore4/NumberSubtractCore4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/NumberSubtractCore5/NumberSubtractCore5Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::SpriteButtonWithNumberSimple;
using MyProject::WorkNumberSubtract1PatternMaster;
using Core4 = MyProject::NumberSubtractCore::NumberSubtractCore4::NumberSubtractCore4Controller;
using Core5 = MyProject::NumberSubtractCore::NumberSubtractCore5::NumberSubtractCore5Controller;
using Pictures = std::vector<SpriteButtonWithNumberSimple*>;
using Strings = std::vector<std::string>;
// Besides naming the template, this path is what Build compares to choose the row that goes with
// the core.
constexpr const char* kCore4 = "Work/Common/NumberSubtract/NumberSubtractCore4";
constexpr const char* kCore5 = "Work/Common/NumberSubtract/NumberSubtractCore5";
// The shipped row of each core, for the title the host hands it.
constexpr const char* kCore4Row = "number_subtract_up_to_ten_4_1";
constexpr const char* kCore5Row = "number_subtract_up_to_ten_5_1";

// The folder name appears twice in the clip name: "number_basic" with 7 gives
// "number_basic/007_number_basic.ogg".
std::string Voice(const char* folder, int n) {
    char name[80];
    std::snprintf(name, sizeof name, "%s/%03d_%s.ogg", folder, n, folder);
    return name;
}
// Pictures that have shrunk away still belong to this list, which is why the checks after an
// answer can compare it with the size of the full group.
Pictures Under(Platform::Node* root, const char* path) { return Shown<SpriteButtonWithNumberSimple>(root->Find(path)); }
// A picture that has been taken away is recognised by a scale of nearly zero, not by its absence
// from the group.
bool IsHidden(SpriteButtonWithNumberSimple* picture) { return picture->GetNode()->LocalScale().x < 1e-3f; }
// Which pictures have shrunk away, in order.
std::vector<bool> Hidden(const Pictures& pictures) {
    std::vector<bool> out;
    for (SpriteButtonWithNumberSimple* p : pictures) out.push_back(IsHidden(p));
    return out;
}
// Gives the expected pattern when the last pictures of a group go: count 7 with hidden 3 marks
// places 4, 5 and 6. Hidden must lie between 0 and count; 0 leaves every place false, and equal
// numbers mark them all.
std::vector<bool> LastHidden(int count, int hidden) {
    std::vector<bool> out(static_cast<size_t>(count), false);
    for (int k = count - hidden; k < count; ++k) out[static_cast<size_t>(k)] = true;
    return out;
}
// The counts shown on the first n pictures.
std::vector<int> CountsOfFirst(const Pictures& pictures, int n) { return NumbersShown(Pictures(pictures.begin(), pictures.begin() + n)); }

// The core type and the template path have to belong together, as nothing here derives one from
// the other. The result is worked out from left and right, so callers cannot pass numbers that
// disagree.
template <class Core>
Core* Build(HandwritingBoard& board, const char* path, int left, int right) {
    // Turning one side into a string compares the text of the paths instead of their addresses.
    // Any path other than core 4's gets core 5's row.
    const TestSupport::ShippedWorkRow work(path == std::string(kCore4) ? kCore4Row : kCore5Row);
    Core* core = board.Make<Core>(path);
    auto setup = core->SetupAsync(work.Attach(board.Setup()), left, right, left - right);
    board.Await(setup);
    return core;
}

TEST(NumberSubtractCore4, ShowsBothGroupsAndTheSentenceAndAsksWhatIsLeft) {
    HandwritingBoard board;
    Build<Core4>(board, kCore4, 7, 3);
    Platform::Node* root = board.root;
    // The three to be taken stand in a group of their own beside the full seven, so ten pictures
    // are on the board before the answer.
    EXPECT_EQ(Under(root, "Board/LeftPictures").size(), 7u);
    EXPECT_EQ(Under(root, "Board/RightPictures").size(), 3u);
    EXPECT_EQ(TextOf(root->Find("Board/Sentence/Left")->GetComponent<Platform::TextBase>()), "7");
    EXPECT_EQ(TextOf(root->Find("Board/Sentence/Right")->GetComponent<Platform::TextBase>()), "3");
    const MyProject::WorkTitle title =
        TestSupport::ShippedWorkRow(kCore4Row).Title({{"left", "7", Voice("number_basic", 7)}, {"right", "3", Voice("number_basic", 3)}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
    EXPECT_EQ(board.Model(), "4");
}

// A short group starts at the left end of a full row, as the long ones do.
TEST(NumberSubtractCore4, AGroupShorterThanARowStartsAtTheRowsLeftEnd) {
    HandwritingBoard board;
    Build<Core4>(board, kCore4, 2, 1);
    // These are the places of a full row of five. Were a group of two centred by itself, its
    // pictures would not stand on the first two of them.
    const auto row = MyProject::LayoutPositionCalculator::GetPositions(5, 5, glm::vec2(2.2f));
    const Pictures left = Under(board.root, "Board/LeftPictures");
    // The size must hold before the loop, which reads two pictures by index.
    ASSERT_EQ(left.size(), 2u);
    for (size_t k = 0; k < 2; ++k) EXPECT_NEAR(left[k]->GetNode()->LocalPosition().x, row[k].x, 1e-4) << k;
    EXPECT_NEAR(Under(board.root, "Board/RightPictures").front()->GetNode()->LocalPosition().x, row[0].x, 1e-4);
}

TEST(NumberSubtractCore4, TheResultWrittenTakesThePicturesAwayAndCountsTheRest) {
    struct Case {
        int left, right;
    };
    // The cases cover an ordinary problem, one that takes everything and leaves 0, and one that
    // takes nothing and leaves 9.
    for (const Case c : {Case{7, 3}, Case{3, 3}, Case{9, 0}}) {
        SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
        HandwritingBoard board;
        Build<Core4>(board, kCore4, c.left, c.right);
        const int result = c.left - c.right;
        // The wrong number is one above the result, such as 5 for 7 - 3. For a result of 9 it is
        // 8, because 10 would need two digits.
        board.Write(result == 9 ? 8 : result + 1, false);
        EXPECT_TRUE(board.host.answers.empty()) << "a neighbouring number is never a miss";
        // With nothing hidden the expected list is all false and as long as the left number, so
        // this checks the size of the group too.
        EXPECT_EQ(Hidden(Under(board.root, "Board/LeftPictures")), LastHidden(c.left, 0)) << "nothing is taken before the answer";

        board.Write(result);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        EXPECT_EQ(TextOf(board.root->Find("Board/Sentence/Question")->GetComponent<Platform::TextBase>()), std::to_string(result));
        const Pictures left = Under(board.root, "Board/LeftPictures");
        // For 7 - 3 the first four pictures stay and places 4 to 6 are gone. For 9 - 0 none may be
        // gone.
        EXPECT_EQ(Hidden(left), LastHidden(c.left, c.right)) << "the last ones of the start group go";
        // The right group empties completely, so its size serves as both count and hidden. With 9
        // - 0 both lists are empty.
        EXPECT_EQ(Hidden(Under(board.root, "Board/RightPictures")), LastHidden(c.right, c.right)) << "every taken picture goes";
        // The pictures that stay carry 1, 2, 3 and so on from the start of the group. When 3 - 3
        // leaves none, two empty lists are compared.
        EXPECT_EQ(CountsOfFirst(left, result), OneTo(result));
    }
}

TEST(NumberSubtractCore5, StandsTheFormulaAboveAColumnTwoWide) {
    struct Case {
        int left;
        float formulaRows;
    };
    // The second number is how many rows a column two wide needs, rounded up: 1 picture takes 1
    // row, 4 take 2 and 9 take 5.
    for (const Case c : {Case{1, 1}, Case{4, 2}, Case{9, 5}}) {
        SCOPED_TRACE(c.left);
        HandwritingBoard board;
        Build<Core5>(board, kCore5, c.left, 1);
        const Pictures pictures = Under(board.root, "Board/LeftPictures");
        ASSERT_EQ(pictures.size(), static_cast<size_t>(c.left));
        auto places = MyProject::LayoutPositionCalculator::GetPositions(c.left, 2, glm::vec2(2.4f));
        // A single picture stands in the middle of the column instead of on the left of its two
        // places.
        if (c.left == 1) places[0].x = 0;
        for (size_t k = 0; k < places.size(); ++k) {
            EXPECT_NEAR(pictures[k]->GetNode()->LocalPosition().x, places[k].x, 1e-4) << k;
            EXPECT_NEAR(pictures[k]->GetNode()->LocalPosition().y, places[k].y, 1e-4) << k;
        }
        // The formula rises by half the height of the rows: 2.4 * 5 / 2 = 6 for nine pictures and
        // 1.2 for one. A fixed height would not suit both.
        EXPECT_NEAR(board.root->Find("Board/FormulaBase")->LocalPosition().y, 2.4f * c.formulaRows * 0.5f, 1e-4);
        // No numbers are filled in, so the same title is expected for all three cases.
        const MyProject::WorkTitle title = TestSupport::ShippedWorkRow(kCore5Row).Title({});
        EXPECT_EQ(board.host.title.text, title.text);
        EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
    }
}

TEST(NumberSubtractCore5, TheResultWrittenSpreadsThePicturesTakesTheRightNumberAndCountsTheRest) {
    struct Case {
        int left, right;
    };
    // 4 - 1 leaves some pictures on a single row. 6 - 6 takes all of them and needs a second row
    // when spread five wide.
    for (const Case c : {Case{4, 1}, Case{6, 6}}) {
        SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
        HandwritingBoard board;
        Build<Core5>(board, kCore5, c.left, c.right);
        const int result = c.left - c.right;
        board.Write(result + 1, false);
        EXPECT_TRUE(board.host.answers.empty());
        // The spread pictures live under a node of their own that stays empty until the right
        // answer, so an empty list proves that the wrong number started nothing.
        EXPECT_TRUE(Under(board.root, "Board/CorrectPictures").empty()) << "nothing moves before the answer";

        board.Write(result);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        const Pictures spread = Under(board.root, "Board/CorrectPictures");
        ASSERT_EQ(spread.size(), static_cast<size_t>(c.left));
        // The column two wide opens into rows of five with the same spacing. Only the sideways
        // places are compared.
        const auto targets = MyProject::LayoutPositionCalculator::GetPositions(c.left, 5, glm::vec2(2.4f));
        for (size_t k = 0; k < targets.size(); ++k) EXPECT_NEAR(spread[k]->GetNode()->LocalPosition().x, targets[k].x, 1e-3) << k;
        // The number taken away goes from the end of the spread group: for 4 - 1 only the fourth
        // picture is hidden, and the first three are counted.
        EXPECT_EQ(Hidden(spread), LastHidden(c.left, c.right));
        EXPECT_EQ(CountsOfFirst(spread, result), OneTo(result));
    }
}

TEST(NumberSubtractPictureCores, MoreTakenThanThereAreIsRefusedAtSetup) {
    HandwritingBoard board;
    const TestSupport::ShippedWorkRow work4(kCore4Row), work5(kCore5Row);
    // The result passed agrees with the subtraction, 3 - 4 = -1, so the refusal is not caused by
    // numbers that contradict each other. Core 5 gets a board of its own.
    EXPECT_THROW(board.Make<Core4>(kCore4)->SetupAsync(work4.Attach(board.Setup()), 3, 4, -1).GetResult(), Platform::InvalidOperationException);
    HandwritingBoard other;
    EXPECT_THROW(other.Make<Core5>(kCore5)->SetupAsync(work5.Attach(other.Setup()), 2, 5, -3).GetResult(), Platform::InvalidOperationException);
}

// Every row of the picture cores draws its task's problem through the row's tables: the start group is
// the left number, what is asked is what is left, and the title shows the left number.
TEST(NumberSubtractPictureCores, EachRowSetsUpItsTasksFromItsTables) {
    SubtractRowBoard::ForEachRowTask<HandwritingBoard>({"NumberSubtractCore4", "NumberSubtractCore5"}, {1, 26, 50},
                                                       [](HandwritingBoard& board, const MyProject::WorkRow& row, int) {
        const bool isCore4 = row.Kind().name == "NumberSubtractCore4";
        // Reads a number back from the text on the board, because the problem was drawn from the
        // row's tables and is not known here beforehand.
        auto number = [&](const char* path) { return std::stoi(TextOf(board.root->Find(path)->GetComponent<Platform::TextBase>())); };
        // The two templates keep their numbers in different places: core 4 in a sentence, core 5
        // in the formula above the column.
        const int left = number(isCore4 ? "Board/Sentence/Left" : "Board/FormulaBase/Formula/Left");
        const int right = number(isCore4 ? "Board/Sentence/Right" : "Board/FormulaBase/Formula/Right");
        EXPECT_EQ(Under(board.root, "Board/LeftPictures").size(), static_cast<size_t>(left));
        EXPECT_EQ(board.Model(), std::to_string(left - right));
        // The limit is checked just for rows whose picker has this value. It is 9, so a left
        // number of 10 would fail.
        if (row.Is("picker", "up_to_ten")) {
            EXPECT_LE(left, 9) << "within ten";
        }
    });
}

}  // namespace
