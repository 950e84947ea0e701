// The how-many-remain screens with picture buttons and with a written answer, played on their shipped
// templates through the event system.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain1/NumberSubtractRemain1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain5/NumberSubtractRemain5Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberSpriteButton;
using MyProject::SpriteButtonWithNumberSimple;
using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// A task of the remain work set up on its shipped template with its shipped row and played in: its two
// numbers and its two picture groups.
struct RemainTask {
    // The values are read back from the labels on the screen, so the tests count pictures against
    // what is displayed and not against the master tables.
    int left = 0, right = 0;
    // These point to components in the board's scene, so a RemainTask may be used only while the
    // Board it was opened on is alive.
    Pictures group, taken;
};
// The work name comes without the "_1" ending, which is added here to find the shipped row, and
// screen is the last part of the template path. The template has to hold the nodes
// Sentence/LeftNumber, Sentence/RightNumber, LeftGroup and RightGroup, because the result is
// gathered from them.
template <class Controller>
RemainTask OpenRemainTask(Board& board, const std::string& work, const std::string& screen, int taskId) {
    // The scene signal goes out before the screen is built and set up; ShootButtons in the shots
    // test keeps the same order.
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    auto* controller = board.Make<Controller>("Work/Common/NumberSubtract/" + screen);
    const TestSupport::ShippedWorkRow row(work + "_1");
    auto setup = controller->SetupAsync(
        row.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId(work), MyProject::MissionNumber(1), taskId, 1, false, false)));
    board.Await(setup);
    // Setup has ended by here. Two more seconds are played before anything is read, so the
    // numbers, the picture lists and the positions the tests compare all come from the same later
    // moment.
    board.Seconds(2);
    RemainTask task;
    // std::stoi throws on a label that does not begin with a number, so an unfilled label ends the
    // test here and cannot pass as 0.
    task.left = std::stoi(TextOf(board.root->Find("Sentence/LeftNumber")->GetComponent<Platform::TextBase>()));
    task.right = std::stoi(TextOf(board.root->Find("Sentence/RightNumber")->GetComponent<Platform::TextBase>()));
    task.group = Shown<SpriteButtonWithNumberSimple>(board.root->Find("LeftGroup"));
    task.taken = Shown<SpriteButtonWithNumberSimple>(board.root->Find("RightGroup"));
    return task;
}

// The silhouettes stand on the group's last places; each button shows its number on the group's first
// places; a wrong tap is one miss, the right one takes the last pictures away and counts the button's.
TEST(NumberSubtractRemain1, TheButtonOfTheRemainingPicturesAnswersAfterTheTakenOnesShrinkAway) {
    for (int taskId : {1, 46}) {
        SCOPED_TRACE(taskId);
        // Each task gets a board of its own. The exact answer lists checked below count on a host
        // that has not yet heard an answer.
        Board board;
        const auto [left, right, group, taken] =
            OpenRemainTask<MyProject::NumberSubtractRemain::NumberSubtractRemain1::NumberSubtractRemain1Controller>(board, "number_subtract_remain_1",
                                                                                                       "NumberSubtractRemain1", taskId);
        // This has to hold before the lists are indexed: right < left keeps left - right + k from
        // going below zero, and leaves at least one picture for the right button to show.
        ASSERT_TRUE(1 <= right && right < left) << left << " " << right;
        const TestSupport::ShippedWorkRow work("number_subtract_remain_1_1");
        EXPECT_EQ(board.host.title.text, work.Title({{"left", std::to_string(left), ""}, {"right", std::to_string(right), ""}}).text);
        // Both sizes are asserted and not just expected, because the loops below index the two
        // lists up to left and right.
        ASSERT_EQ(group.size(), static_cast<size_t>(left));
        ASSERT_EQ(taken.size(), static_cast<size_t>(right));
        for (int k = 0; k < right; ++k) {
            const glm::vec3 at = taken[static_cast<size_t>(k)]->GetNode()->Position();
            // With 5 and 2, the silhouettes 0 and 1 are compared with the group's pictures 3 and
            // 4, its last two places.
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
            // The upper bound is waived for a left number of 2: there the right count is 2 - 1 =
            // 1, and a second, different, positive count cannot be below 2.
            EXPECT_TRUE(0 < n && (n < left || left == 2)) << n;
            EXPECT_EQ(TextOf(b->GetNode()->Find("Numeral")->GetComponent<Platform::TextBase>()), std::to_string(n));
            // Stays null when no button shows the remaining count; the assertion after the loop
            // stops the test before the pointer is used.
            if (n == left - right) rightButton = b;
        }
        EXPECT_EQ(offered.size(), 2u);
        ASSERT_NE(rightButton, nullptr);
        // Exactly two buttons are shown, so the one that is not right is the wrong answer. It is
        // tapped first to prove that a miss is reported once and leaves the task open for the
        // right tap.
        board.Tap((buttons[0] == rightButton ? buttons[1] : buttons[0])->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
        Platform::UITestInput::Tap(rightButton->GetNode());
        // The measuring has to start directly after the tap, since it waits for the numeral's hop
        // and then for the hop of the word.
        const double pause = SecondsFromHopToHop(board, rightButton->GetNode()->Find("Numeral"), rightButton->GetNode()->Find("Button/Remain"));
        // No further time is played between the measurement and this check, so the right answer
        // has to be reported by the time the measuring ends.
        ASSERT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        EXPECT_NEAR(pause, 0.5, 0.05) << "the numeral hops, and half a second later the word for what remains";
        // A picture counts as gone once its scale is under 0.05. With 5 and 2 these are the
        // group's pictures 3 and 4, the ones under the silhouettes.
        for (int k = left - right; k < left; ++k) EXPECT_LT(group[static_cast<size_t>(k)]->GetNode()->LocalScale().x, 0.05f) << "taken " << k;
        for (auto* p : taken) EXPECT_LT(p->GetNode()->LocalScale().x, 0.05f);
        // The count runs over the pictures on the button, not over the group: 5 and 2 must leave
        // the numbers 1, 2, 3 there.
        EXPECT_EQ(NumbersShown(rightButton->SpriteButtons()), OneTo(left - right));
    }
}

// The taken pictures stand on the group's first places; after the written answer the group's last ones
// and the taken ones have shrunk away and the rest are counted.
TEST(NumberSubtractRemain5, TheTakenPicturesStandOnTheGroupsFirstPlacesAndShrinkAwayAfterTheAnswer) {
    for (int taskId : {1, 26, 46}) {
        SCOPED_TRACE(taskId);
        // The answer is written by hand on this screen, so the board is the one that offers Write.
        HandwritingBoard board;
        const auto [left, right, group, taken] =
            OpenRemainTask<MyProject::NumberSubtractRemain::NumberSubtractRemain5::NumberSubtractRemain5Controller>(board, "number_subtract_remain_5",
                                                                                                       "NumberSubtractRemain5", taskId);
        ASSERT_EQ(group.size(), static_cast<size_t>(left));
        ASSERT_EQ(taken.size(), static_cast<size_t>(right));
        for (int k = 0; k < right; ++k) {
            const glm::vec3 at = taken[static_cast<size_t>(k)]->GetNode()->Position();
            // Here silhouette k is matched with place k, counted from the front, where the first
            // screen matches it with place left - right + k.
            const glm::vec3 place = group[static_cast<size_t>(k)]->GetNode()->Position();
            EXPECT_NEAR(at.x, place.x, 1e-3) << k;
            EXPECT_NEAR(at.y, place.y, 1e-3) << k;
        }
        board.Write(left - right);
        ASSERT_EQ(board.host.answers, (std::vector<bool>{true}));
        // One comparison checks both directions: the last pictures must have shrunk and the others
        // must not. With 5 and 2, pictures 3 and 4 are gone while 0, 1 and 2 keep their size,
        // although the silhouettes stood on 0 and 1.
        for (int k = 0; k < left; ++k) EXPECT_EQ(group[static_cast<size_t>(k)]->GetNode()->LocalScale().x < 0.05f, k >= left - right) << k;
        for (auto* p : taken) EXPECT_LT(p->GetNode()->LocalScale().x, 0.05f);
    }
}

}  // namespace
