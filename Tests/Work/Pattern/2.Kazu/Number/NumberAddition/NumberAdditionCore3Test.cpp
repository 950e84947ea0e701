#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberAdditionCore3Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::SpriteButtonWithNumberSimple;
using MyProject::WorkNumberAddition1PatternMaster;
using Core3 = MyProject::NumberAdditionCore::NumberAdditionCore3::NumberAdditionCore3Controller;
using Button3 = MyProject::NumberAdditionCore::NumberAdditionCore3::NumberButton;

int Shows(Platform::Node* button, const char* path) { return std::stoi(TextOf(button->Find(path)->GetComponent<Platform::TextBase>())); }

struct Core3Board : Board {
    std::vector<Button3*> Build(const WorkNumberAddition1PatternMaster& correct, const WorkNumberAddition1PatternMaster& incorrect) {
        Core3* core = Make<Core3>("Work/Common/NumberAddition/NumberAdditionCore3");
        auto setup = core->SetupAsync(Setup(), correct, incorrect, MyProject::NumberEffectSpeedType::DEFAULT);
        Await(setup);
        return Shown<Button3>(root);
    }
};

// Each answer shows its addition over its own groups, laid on the grid of the larger total: a group
// shorter than a row is centred on its parent, a longer one keeps the grid's columns.
TEST(NumberAdditionCore3, EachAnswerShowsItsAdditionOnTheGridOfTheLargerTotal) {
    Core3Board board;
    const WorkNumberAddition1PatternMaster correct(1, 3), incorrect(2, 3);
    const std::vector<Button3*> buttons = board.Build(correct, incorrect);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_NE(board.host.title.text.find("<style=em>4</style>"), std::string::npos) << board.host.title.text;
    for (Button3* button : buttons) {
        Platform::Node* node = button->GetNode();
        const int left = Shows(node, "Content/MoveBase/LeftNumber"), right = Shows(node, "Content/MoveBase/RightNumber");
        EXPECT_TRUE((left == 1 && right == 3) || (left == 2 && right == 3)) << left << "+" << right;
        const auto leftPictures = Shown<SpriteButtonWithNumberSimple>(node->Find("Content/LeftGroup"));
        ASSERT_EQ(leftPictures.size(), static_cast<size_t>(left));
        EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(node->Find("Content/RightGroup")).size(), 3u);
        const float expectedX = left == 1 ? 0.0f : -1.2f;  // a single picture in the middle, a full row on its columns
        EXPECT_NEAR(leftPictures[0]->GetNode()->LocalPosition().x, expectedX, 1e-4) << left;
        // Five places on two columns: three rows, so the numbers stand 2.4 x (6 / 2) / 2 above.
        EXPECT_NEAR(node->Find("Content/MoveBase")->LocalPosition().y, 3.6f, 1e-4);
        EXPECT_EQ(button->SpriteButtons().size(), static_cast<size_t>(left + 3)) << "the left group first, then the right";
    }
}

// Only the correct row itself is right, even when the wrong one has the same numbers; the right
// answer gathers that answer's pictures and counts them.
TEST(NumberAdditionCore3, OnlyTheCorrectRowItselfIsRight) {
    Core3Board board;
    const WorkNumberAddition1PatternMaster correct(2, 3), twin(2, 3);
    const std::vector<Button3*> buttons = board.Build(correct, twin);
    board.Tap(buttons[0]->GetNode());
    const bool firstRight = board.host.answers == std::vector<bool>{true};
    if (!firstRight) {
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
        board.Tap(buttons[1]->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    }
    Button3* right = firstRight ? buttons[0] : buttons[1];
    const auto gathered = Shown<SpriteButtonWithNumberSimple>(right->CorrectSpriteButtonParent());
    ASSERT_EQ(gathered.size(), 5u);
    for (size_t k = 0; k < gathered.size(); ++k) {
        Platform::Node* number = gathered[k]->NumberEffect()->GetNode();
        EXPECT_EQ(TextOf(number->GetComponent<Platform::TextBase>()), std::to_string(k + 1));
    }
}

// Over many tasks the right answer stands on both sides.
TEST(NumberAdditionCore3, TheRightAnswerComesOnEitherSide) {
    std::set<float> sides;
    for (int trial = 0; trial < 12 && sides.size() < 2; ++trial) {
        Core3Board board;
        const std::vector<Button3*> buttons = board.Build(WorkNumberAddition1PatternMaster(1, 1), WorkNumberAddition1PatternMaster(1, 2));
        for (Button3* b : buttons)
            if (Shows(b->GetNode(), "Content/MoveBase/RightNumber") == 1) sides.insert(b->GetNode()->LocalPosition().x);
    }
    EXPECT_EQ(sides.size(), 2u);
}

}  // namespace
