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
constexpr const char* kCore4 = "Work/Common/NumberSubtract/NumberSubtractCore4";
constexpr const char* kCore5 = "Work/Common/NumberSubtract/NumberSubtractCore5";

std::string Voice(const char* folder, int n) {
    char name[80];
    std::snprintf(name, sizeof name, "%s/%03d_%s.ogg", folder, n, folder);
    return name;
}
Pictures Under(Platform::Node* root, const char* path) { return Shown<SpriteButtonWithNumberSimple>(root->Find(path)); }
bool IsHidden(SpriteButtonWithNumberSimple* picture) { return picture->GetNode()->LocalScale().x < 1e-3f; }
// Which pictures have shrunk away, in order.
std::vector<bool> Hidden(const Pictures& pictures) {
    std::vector<bool> out;
    for (SpriteButtonWithNumberSimple* p : pictures) out.push_back(IsHidden(p));
    return out;
}
std::vector<bool> LastHidden(int count, int hidden) {
    std::vector<bool> out(static_cast<size_t>(count), false);
    for (int k = count - hidden; k < count; ++k) out[static_cast<size_t>(k)] = true;
    return out;
}
// The counts shown on the first n pictures.
std::vector<int> CountsOfFirst(const Pictures& pictures, int n) { return NumbersShown(Pictures(pictures.begin(), pictures.begin() + n)); }

template <class Core>
Core* Build(HandwritingBoard& board, const char* path, int left, int right) {
    Core* core = board.Make<Core>(path);
    auto setup = core->SetupAsync(board.Setup(), WorkNumberSubtract1PatternMaster(left, right, left - right));
    board.Await(setup);
    return core;
}

TEST(NumberSubtractCore4, ShowsBothGroupsAndTheSentenceAndAsksWhatIsLeft) {
    HandwritingBoard board;
    Build<Core4>(board, kCore4, 7, 3);
    Platform::Node* root = board.root;
    EXPECT_EQ(Under(root, "Board/LeftPictures").size(), 7u);
    EXPECT_EQ(Under(root, "Board/RightPictures").size(), 3u);
    EXPECT_EQ(TextOf(root->Find("Board/Sentence/Left")->GetComponent<Platform::TextBase>()), "7");
    EXPECT_EQ(TextOf(root->Find("Board/Sentence/Right")->GetComponent<Platform::TextBase>()), "3");
    EXPECT_EQ(board.host.title.text,
              "<style=em>7</style> から  <style=em>3</style> とると  いくつ  <style=em>のこる</style>  かな？\nすうじを  <style=em>かいて</style>  こたえてね");
    EXPECT_EQ(board.host.title.voiceFileNames,
              (Strings{Voice("number_basic", 7), Voice("work_header_kazu_1", 48), Voice("number_basic", 3), Voice("work_header_kazu_1", 49),
                       Voice("work_header_kazu_1", 5)}));
    EXPECT_EQ(board.Model(), "4");
}

// A short group starts at the left end of a full row, as the long ones do.
TEST(NumberSubtractCore4, AGroupShorterThanARowStartsAtTheRowsLeftEnd) {
    HandwritingBoard board;
    Build<Core4>(board, kCore4, 2, 1);
    const auto row = MyProject::LayoutPositionCalculator::GetPositions(5, 5, glm::vec2(2.2f));
    const Pictures left = Under(board.root, "Board/LeftPictures");
    ASSERT_EQ(left.size(), 2u);
    for (size_t k = 0; k < 2; ++k) EXPECT_NEAR(left[k]->GetNode()->LocalPosition().x, row[k].x, 1e-4) << k;
    EXPECT_NEAR(Under(board.root, "Board/RightPictures").front()->GetNode()->LocalPosition().x, row[0].x, 1e-4);
}

TEST(NumberSubtractCore4, TheResultWrittenTakesThePicturesAwayAndCountsTheRest) {
    struct Case {
        int left, right;
    };
    for (const Case c : {Case{7, 3}, Case{3, 3}, Case{9, 0}}) {
        SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
        HandwritingBoard board;
        Build<Core4>(board, kCore4, c.left, c.right);
        const int result = c.left - c.right;
        board.Write(result == 9 ? 8 : result + 1, false);
        EXPECT_TRUE(board.host.answers.empty()) << "a neighbouring number is never a miss";
        EXPECT_EQ(Hidden(Under(board.root, "Board/LeftPictures")), LastHidden(c.left, 0)) << "nothing is taken before the answer";

        board.Write(result);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        EXPECT_EQ(TextOf(board.root->Find("Board/Sentence/Question")->GetComponent<Platform::TextBase>()), std::to_string(result));
        const Pictures left = Under(board.root, "Board/LeftPictures");
        EXPECT_EQ(Hidden(left), LastHidden(c.left, c.right)) << "the last ones of the start group go";
        EXPECT_EQ(Hidden(Under(board.root, "Board/RightPictures")), LastHidden(c.right, c.right)) << "every taken picture goes";
        EXPECT_EQ(CountsOfFirst(left, result), OneTo(result));
    }
}

TEST(NumberSubtractCore5, StandsTheFormulaAboveAColumnTwoWide) {
    struct Case {
        int left;
        float formulaRows;
    };
    for (const Case c : {Case{1, 1}, Case{4, 2}, Case{9, 5}}) {
        SCOPED_TRACE(c.left);
        HandwritingBoard board;
        Build<Core5>(board, kCore5, c.left, 1);
        const Pictures pictures = Under(board.root, "Board/LeftPictures");
        ASSERT_EQ(pictures.size(), static_cast<size_t>(c.left));
        auto places = MyProject::LayoutPositionCalculator::GetPositions(c.left, 2, glm::vec2(2.4f));
        if (c.left == 1) places[0].x = 0;
        for (size_t k = 0; k < places.size(); ++k) {
            EXPECT_NEAR(pictures[k]->GetNode()->LocalPosition().x, places[k].x, 1e-4) << k;
            EXPECT_NEAR(pictures[k]->GetNode()->LocalPosition().y, places[k].y, 1e-4) << k;
        }
        EXPECT_NEAR(board.root->Find("Board/FormulaBase")->LocalPosition().y, 2.4f * c.formulaRows * 0.5f, 1e-4);
        EXPECT_EQ(board.host.title.text, "<style=em>ひきざん</style>を  してね");
        EXPECT_EQ(board.host.title.voiceFileNames, (Strings{Voice("work_header_kazu_1", 47)}));
    }
}

TEST(NumberSubtractCore5, TheResultWrittenSpreadsThePicturesTakesTheRightNumberAndCountsTheRest) {
    struct Case {
        int left, right;
    };
    for (const Case c : {Case{4, 1}, Case{6, 6}}) {
        SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
        HandwritingBoard board;
        Build<Core5>(board, kCore5, c.left, c.right);
        const int result = c.left - c.right;
        board.Write(result + 1, false);
        EXPECT_TRUE(board.host.answers.empty());
        EXPECT_TRUE(Under(board.root, "Board/CorrectPictures").empty()) << "nothing moves before the answer";

        board.Write(result);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        const Pictures spread = Under(board.root, "Board/CorrectPictures");
        ASSERT_EQ(spread.size(), static_cast<size_t>(c.left));
        const auto targets = MyProject::LayoutPositionCalculator::GetPositions(c.left, 5, glm::vec2(2.4f));
        for (size_t k = 0; k < targets.size(); ++k) EXPECT_NEAR(spread[k]->GetNode()->LocalPosition().x, targets[k].x, 1e-3) << k;
        EXPECT_EQ(Hidden(spread), LastHidden(c.left, c.right));
        EXPECT_EQ(CountsOfFirst(spread, result), OneTo(result));
    }
}

TEST(NumberSubtractPictureCores, MoreTakenThanThereAreIsRefusedAtSetup) {
    HandwritingBoard board;
    EXPECT_THROW(board.Make<Core4>(kCore4)->SetupAsync(board.Setup(), 3, 4, -1).GetResult(), Platform::InvalidOperationException);
    HandwritingBoard other;
    EXPECT_THROW(other.Make<Core5>(kCore5)->SetupAsync(other.Setup(), 2, 5, -3).GetResult(), Platform::InvalidOperationException);
}

}  // namespace
