// The how-many-more screen with picture buttons, played on its shipped template through the event system.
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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany1/NumberAdditionMany1Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberSpriteButton;

// A wrong button is one miss; the right one's pictures join the second row and are counted, its numeral
// hops and half a second later the word for more.
TEST(NumberAdditionMany1, TheRightButtonsPicturesJoinTheSecondRowAndTheWordForMoreCloses) {
    for (int taskId : {1, 46}) {
        SCOPED_TRACE(taskId);
        Board board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        auto* controller = board.Make<MyProject::NumberAdditionMany::NumberAdditionMany1::NumberAdditionMany1Controller>(
            "Work/Common/NumberAddition/NumberAdditionMany1");
        const TestSupport::ShippedWorkRow work("number_addition_many_1_1");
        auto setup = controller->SetupAsync(work.Attach(MyProject::WorkMixPatternSetupData(
            &board.host, MyProject::WorkId("number_addition_many_1"), MyProject::MissionNumber(1), taskId, 1, false, false)));
        board.Await(setup);
        board.Seconds(2);
        // The expected answer comes from the numbers on screen, not from the task's table, so the
        // test holds for whichever problem the task draws. With a total of 5 and a left number of
        // 3, the right button is the one carrying 2 pictures.
        const int total = std::stoi(TextOf(board.root->Find("Sentence/Total")->GetComponent<Platform::TextBase>()));
        const int left = std::stoi(TextOf(board.root->Find("Sentence/Left")->GetComponent<Platform::TextBase>()));
        // Stops here if nothing is missing, since the right button is found below by its count of
        // total - left pictures, which has to be at least one.
        ASSERT_LT(left, total);

        // Each shown button lands in one of the two pointers by its picture count. A missing right
        // button ends the test, while the wrong one may stay null, as a task can offer the right
        // button alone.
        NumberSpriteButton* rightButton = nullptr;
        NumberSpriteButton* wrongButton = nullptr;
        for (NumberSpriteButton* b : Shown<NumberSpriteButton>(board.root))
            (static_cast<int>(b->SpriteButtons().size()) == total - left ? rightButton : wrongButton) = b;
        ASSERT_NE(rightButton, nullptr);
        // The miss is played first, while no answer has been recorded, so the list can be compared
        // whole: exactly one false.
        if (wrongButton) {
            board.Tap(wrongButton->GetNode());
            EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
        }
        // Nothing is stepped between this tap and the call that times the hops, so the first hop
        // cannot slip by unmeasured.
        Platform::UITestInput::Tap(rightButton->GetNode());
        const double pause = SecondsFromHopToHop(board, rightButton->GetNode()->Find("Numeral"), rightButton->GetNode()->Find("Button/ooi"));
        ASSERT_EQ(board.host.Rights(), 1);
        EXPECT_NEAR(pause, 0.5, 0.05) << "the numeral hops, and half a second later the word for more";
        // Joining is checked by parent node, not by position: the button's own pictures must have
        // moved under LeftPictures.
        for (auto* p : rightButton->SpriteButtons()) EXPECT_EQ(p->GetNode()->Parent(), board.root->Find("LeftPictures")) << "joined the second row";
        // The pictures are read from last to first, so the counting starts at the button's last
        // picture: with two of them, the last shows 1 and the first shows 2.
        EXPECT_EQ(NumbersShown({rightButton->SpriteButtons().rbegin(), rightButton->SpriteButtons().rend()}), OneTo(total - left));
    }
}

}  // namespace
