// The how-many-remain screen with picture buttons, played on its shipped template through the event system.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain1/NumberSubtractRemain1Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberSpriteButton;
using MyProject::SpriteButtonWithNumberSimple;
using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// The silhouettes stand on the group's last places; each button shows its number on the group's first
// places; a wrong tap is one miss, the right one takes the last pictures away and counts the button's.
TEST(NumberSubtractRemain1, TheButtonOfTheRemainingPicturesAnswersAfterTheTakenOnesShrinkAway) {
    for (int taskId : {1, 46}) {
        SCOPED_TRACE(taskId);
        Board board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        auto* controller = board.Make<MyProject::NumberSubtractRemain::NumberSubtractRemain1::NumberSubtractRemain1Controller>(
            "Work/Common/NumberSubtract/NumberSubtractRemain1");
        const TestSupport::ShippedWorkRow work("number_subtract_remain_1_1");
        auto setup = controller->SetupAsync(work.Attach(MyProject::WorkMixPatternSetupData(
            &board.host, MyProject::WorkId("number_subtract_remain_1"), MyProject::MissionNumber(1), taskId, 1, false, false)));
        board.Await(setup);
        board.Seconds(2);
        const int left = std::stoi(TextOf(board.root->Find("Sentence/LeftNumber")->GetComponent<Platform::TextBase>()));
        const int right = std::stoi(TextOf(board.root->Find("Sentence/RightNumber")->GetComponent<Platform::TextBase>()));
        ASSERT_TRUE(1 <= right && right < left) << left << " " << right;
        EXPECT_EQ(board.host.title.text, work.Title({{"left", std::to_string(left), ""}, {"right", std::to_string(right), ""}}).text);
        const Pictures group = Shown<SpriteButtonWithNumberSimple>(board.root->Find("LeftGroup"));
        const Pictures taken = Shown<SpriteButtonWithNumberSimple>(board.root->Find("RightGroup"));
        ASSERT_EQ(group.size(), static_cast<size_t>(left));
        ASSERT_EQ(taken.size(), static_cast<size_t>(right));
        for (int k = 0; k < right; ++k) {
            const glm::vec3 at = taken[static_cast<size_t>(k)]->GetNode()->Position();
            const glm::vec3 place = group[static_cast<size_t>(left - right + k)]->GetNode()->Position();
            EXPECT_NEAR(at.x, place.x, 1e-3) << k;
            EXPECT_NEAR(at.y, place.y, 1e-3) << k;
        }

        const std::vector<NumberSpriteButton*> buttons = Shown<NumberSpriteButton>(board.root);
        ASSERT_EQ(buttons.size(), 2u);
        NumberSpriteButton* rightButton = nullptr;
        std::set<int> offered;
        for (NumberSpriteButton* b : buttons) {
            const int n = static_cast<int>(b->SpriteButtons().size());
            offered.insert(n);
            EXPECT_TRUE(0 < n && (n < left || left == 2)) << n;
            EXPECT_EQ(TextOf(b->GetNode()->Find("Numeral")->GetComponent<Platform::TextBase>()), std::to_string(n));
            if (n == left - right) rightButton = b;
        }
        EXPECT_EQ(offered.size(), 2u);
        ASSERT_NE(rightButton, nullptr);
        board.Tap((buttons[0] == rightButton ? buttons[1] : buttons[0])->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
        Platform::UITestInput::Tap(rightButton->GetNode());
        const double pause = SecondsFromHopToHop(board, rightButton->GetNode()->Find("Numeral"), rightButton->GetNode()->Find("Button/Remain"));
        ASSERT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        EXPECT_NEAR(pause, 0.5, 0.05) << "the numeral hops, and half a second later the word for what remains";
        for (int k = left - right; k < left; ++k) EXPECT_LT(group[static_cast<size_t>(k)]->GetNode()->LocalScale().x, 0.05f) << "taken " << k;
        for (auto* p : taken) EXPECT_LT(p->GetNode()->LocalScale().x, 0.05f);
        EXPECT_EQ(NumbersShown(rightButton->SpriteButtons()), OneTo(left - right));
    }
}

}  // namespace
