// The difference screen on its shipped template through the event system: both rows lined up from
// the left, a wrong tap a miss, and the right one pairing the pictures off and counting the rest.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract2/NumberSubtract2Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberButton;
using MyProject::SpriteButtonWithNumberSimple;
using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// Hidden here means shrunk to almost nothing, not removed: the node is still there and its scale
// can be read. The small limit allows for a scale that does not end at exactly zero.
bool IsHidden(SpriteButtonWithNumberSimple* p) { return p->GetNode()->LocalScale().x < 1e-3f; }

// Each task gets a fresh board, so the answers recorded for one cannot leak into the next. The
// order matters: the rows are measured at rest, then the wrong button is tapped, then the right
// one.
TEST(NumberSubtract2, TheRowsPairOffFromTheLeftAndTheFirstRowsRestIsCounted) {
    // Mission 1 asks 0 to 2 from firsts of 2 to 4 (equal rows among them); mission 10 mixes all.
    for (int taskId : {1, 2, 3, 46, 47}) {
        SCOPED_TRACE(taskId);
        Board board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        auto* controller = board.Make<MyProject::NumberSubtract2::NumberSubtract2Controller>("Work/Common/NumberSubtract/NumberSubtract2");
        MyProject::WorkMixPatternSetupData data(&board.host, MyProject::WorkId("number_subtract_2"), MyProject::MissionNumber(1), taskId, 1, false, false);
        const TestSupport::ShippedWorkRow work("number_subtract_2_1");
        auto setup = controller->SetupAsync(work.Attach(data));
        board.Await(setup);
        board.Seconds(2);  // the rows pop in
        const int first = std::stoi(TextOf(board.root->Find("FirstRow/Count")->GetComponent<Platform::TextBase>()));
        const int second = std::stoi(TextOf(board.root->Find("SecondRow/Count")->GetComponent<Platform::TextBase>()));
        EXPECT_EQ(board.host.title.text, work.Title({}).text);
        // Both lists are collected before any tap and used again after the right answer, so the
        // same pictures are followed through the whole play even once they have shrunk.
        const Pictures top = Shown<SpriteButtonWithNumberSimple>(board.root->Find("FirstRow/Pictures"));
        const Pictures bottom = Shown<SpriteButtonWithNumberSimple>(board.root->Find("SecondRow/Pictures"));
        ASSERT_EQ(top.size(), static_cast<size_t>(first));
        ASSERT_EQ(bottom.size(), static_cast<size_t>(second));
        // The loop runs over the shorter second row. No fact has a second number above its first,
        // so top[k] exists for each k; with equal rows every picture has a partner.
        for (int k = 0; k < second; ++k)
            EXPECT_NEAR(bottom[k]->GetNode()->LocalPosition().x, top[k]->GetNode()->LocalPosition().x, 1e-4) << "pair " << k << " lines up";

        NumberButton* right = ButtonShowing(board.root, first - second);
        ASSERT_NE(right, nullptr);
        const auto buttons = controller->NumberButtons();
        NumberButton* wrong = *std::find_if(buttons.begin(), buttons.end(), [&](NumberButton* b) { return b != right; });
        board.Tap(wrong->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
        // The first row is checked while only the miss has been recorded, so the shrinking found
        // further down can come only from the right answer.
        EXPECT_TRUE(std::none_of(top.begin(), top.end(), IsHidden)) << "a wrong tap takes nothing away";

        Platform::UITestInput::Tap(right->GetNode());
        ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        // Here the pictures leave from the front of the row. With 4 - 1 the picture at index 0 is
        // hidden and 1 to 3 stay, while the whole second row disappears because each of its
        // pictures has a partner.
        for (int k = 0; k < first; ++k) EXPECT_EQ(IsHidden(top[static_cast<size_t>(k)]), k < second) << k;
        EXPECT_TRUE(std::all_of(bottom.begin(), bottom.end(), IsHidden));
        // Counting starts at the first picture without a partner, so 4 - 1 must show 1, 2, 3 on
        // indexes 1 to 3. With equal rows the range is empty and no number is left to show.
        EXPECT_EQ(NumbersShown(Pictures(top.begin() + second, top.end())), OneTo(first - second));
    }
}

}  // namespace
