// The tens-and-ones screens of the yes-or-no, which-one, how-many-more and drag-the-card works as a
// child sees them, headless: each work's last task before an answer and after the right one. The
// frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberButton.h"

namespace {

using AdditionCoreTest::Board;
using AdditionCoreTest::TextOf;
using MyProject::NumberAdditionWorkFinders::EmphasisedNumber;

// Searches below the given node, so it can read a label inside one button as well as on the whole
// screen. A missing node and an empty label both give -1.
int NumberAt(Platform::Node* under, const std::string& path) {
    Platform::Node* node = under->Find(path);
    const std::string text = node ? TextOf(node->GetComponent<Platform::TextBase>()) : "";
    return text.empty() ? -1 : std::stoi(text);
}

// The control that answers the task right, read from the screen and the title as a child would.
Platform::Node* YesOrNo(Board& b) {
    // Yes is right only when the two labels add up to the number stressed in the title, which may
    // be a near miss of the real total.
    const bool isSum = NumberAt(b.root, "LeftNumber") + NumberAt(b.root, "RightNumber") == EmphasisedNumber(b.host.title.text);
    return b.root->Find(isSum ? "Yes" : "No");
}
// Adds the two numbers printed on each button and takes the first whose sum is the title's number.
// Null means that no button fits, which the caller asserts against.
Platform::Node* PairButton(Board& b) {
    for (auto* button : AdditionCoreTest::Shown<MyProject::NumberAdditionCore::NumberAdditionCore3::NumberButton>(b.root))
        if (NumberAt(button->GetNode(), "Content/MoveBase/LeftNumber") + NumberAt(button->GetNode(), "Content/MoveBase/RightNumber") ==
            EmphasisedNumber(b.host.title.text))
            return button->GetNode();
    return nullptr;
}
Platform::Node* PictureButton(Board& b) {
    // Here the total comes from a label, not from the title. With 49 and 41 the button wanted is
    // the one holding 8 pictures, found by counting them.
    const int want = NumberAt(b.root, "TotalNumber") - NumberAt(b.root, "LeftNumber");
    for (auto* button : AdditionCoreTest::Shown<MyProject::NumberSpriteButton>(b.root))
        if (static_cast<int>(button->SpriteButtons().size()) == want) return button->GetNode();
    return nullptr;
}
Platform::Node* HowManyMore(Board& b) {
    // The missing addend is the title's total less the first addend, as in 90 - 50 = 40.
    auto* button = AdditionCoreTest::ButtonShowing(b.root, EmphasisedNumber(b.host.title.text) - NumberAt(b.root, "LeftNumber"));
    return button ? button->GetNode() : nullptr;
}

// Adds nothing to the base; it gives these shots their own suite name.
class NumberAdditionHundredShot : public AdditionCoreTest::CoreShot {};

TEST_F(NumberAdditionHundredShot, EveryWorkBeforeAndAfterTheRightAnswer) {
    struct Case {
        const char* work;
        // Called after setup, because it finds the control by reading the finished screen.
        std::function<Platform::Node*(Board&)> right;  // null: the right card is dragged
    };
    const Case cases[] = {
        {"number_addition_round_number_2", YesOrNo}, {"number_addition_round_number_3", PairButton},
        {"number_addition_round_number_9", HowManyMore}, {"number_addition_round_number_11", nullptr},
        {"number_addition_up_to_hundred_2", YesOrNo}, {"number_addition_up_to_hundred_8", PictureButton},
        {"number_addition_up_to_hundred_9", HowManyMore}, {"number_addition_up_to_hundred_11", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        Board& b = MakeBoard();
        // Row ids are the work's name with a number after it, so number_addition_round_number_2 is
        // looked up as number_addition_round_number_2_1.
        const TestSupport::ShippedWorkRow work(std::string(c.work) + "_1");
        b.Make<MyProject::IWorkMixPatternBase>(MyProject::WorkPatternTemplate::PathOf(work.Row()));
        // The template decides which controller is on the root, and fetching it by its interface
        // lets one loop drive all the layouts.
        auto* core = b.root->GetComponent<MyProject::IWorkMixPatternBase>();
        ASSERT_NE(core, nullptr);
        const MyProject::WorkMixPatternSetupData plain = b.Setup();
        // The last task asks the largest numbers.
        const MyProject::WorkMixPatternSetupData data(plain.WorkMixScene(), plain.WorkId(), plain.MissionNumber(), 50, 5, false, false);
        auto setup = core->SetupAsync(work.Attach(data));
        // The first picture has to wait for this, or it would show a half-built screen.
        b.Await(setup);
        Write(std::string(c.work) + ".png");

        // A std::function made from nullptr is empty and tests false, which sends the two card
        // works to the drag branch.
        if (c.right) {
            Platform::Node* right = c.right(b);
            ASSERT_NE(right, nullptr);
            b.Tap(right);
        } else {
            // The card screens keep the first addend under Left/Number, not LeftNumber as the
            // others do.
            const int want = EmphasisedNumber(b.host.title.text) - NumberAt(b.root, "Left/Number");
            Platform::Node* card = nullptr;
            for (auto* c2 : AdditionCoreTest::Shown<MyProject::DraggableNumberSpriteCard>(b.root))
                if (c2->Number() == want) card = c2->GetNode()->Find("Plate");
            ASSERT_NE(card, nullptr);
            Platform::UITestInput::DragTo(card, b.root->Find("Drop"), 20);
            // The result of the wait is not looked at: if no answer comes in time, the list stays
            // empty and the next check fails.
            b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 3'000);
        }
        EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
        // Written once the answer has arrived, under a second name so that both pictures of a work
        // are kept.
        Write(std::string(c.work) + "_gathered.png");
        // The next work starts on an empty scene: the board's nodes live on the shared engine.
        Platform::DestroyImmediate(b.root);
        // The camera node is destroyed separately from the root, and both go before the board,
        // through which they are reached.
        Platform::DestroyImmediate(b.camera->GetNode());
        // Looked up by name and possibly absent, hence the test for null.
        if (Platform::Node* events = Platform::UITestInput::Find("EventSystem")) Platform::DestroyImmediate(events);
        board.reset();
    }
}

}  // namespace
