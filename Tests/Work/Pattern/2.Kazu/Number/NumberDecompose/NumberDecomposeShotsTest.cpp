// The decomposition screens of their own as a child sees them, headless at 960 x 540 over the full
// 19.2 x 10.8 view with the built picture bundles, on the last task (totals 6 to 10, the largest
// groups): every picture and card stands inside the view. The frames go to $MYPROJECT_WORK_SHOTS
// (else the test's data folder).
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose1/NumberDecompose1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose11/NumberDecompose11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose12/NumberDecompose12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose13/NumberDecompose13Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose14/NumberDecompose14Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose3/NumberDecompose3Controller.h"

namespace {

using namespace MyProject;

constexpr int kLastTask = 50;

class NumberDecomposeShot : public AdditionCoreTest::CoreShot {
protected:
    // The row of the screen set up, held so its tables outlive the task.
    std::unique_ptr<TestSupport::ShippedWorkRow> work;
    template <class Screen>
    AdditionCoreTest::Board& Shoot(const std::string& name) {
        AdditionCoreTest::Board& b = MakeBoard();
        Screen* screen = b.Make<Screen>("Work/Common/NumberDecompose/" + name);
        if (!screen) throw std::runtime_error("no screen in " + name);
        // The screen's work row, as the host hands it: its tables, title and sign voices.
        work = std::make_unique<TestSupport::ShippedWorkRow>("number_decompose_" + name.substr(std::string("NumberDecompose").size()) + "_1");
        auto setup = screen->SetupAsync(
            work->Attach(WorkMixPatternSetupData(&b.host, WorkId("number_decompose"), MissionNumber(10), kLastTask, 5, false, false)));
        b.Await(setup);
        b.Seconds(1.5f);
        Write(name + ".png");
        int shown = 0;
        for (Platform::SpriteRenderer* renderer : b.root->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
            const glm::vec3 at = renderer->GetNode()->Position();
            EXPECT_LT(std::abs(at.x), 9.6f) << name << ": " << renderer->GetNode()->Name();
            EXPECT_LT(std::abs(at.y), 5.4f) << name << ": " << renderer->GetNode()->Name();
            ++shown;
        }
        EXPECT_GT(shown, 6) << name;
        return b;
    }
};

// One screen per test: a board's resource root stands alone once an earlier board is gone.
// The cards dropped in land on the places inside their box, and the task is answered once.
TEST_F(NumberDecomposeShot, TheTwoBoxesStandInsideTheViewAndHoldTheirCards) {
    AdditionCoreTest::Board& b = Shoot<NumberDecompose::NumberDecompose3::NumberDecompose3Controller>("NumberDecompose3");
    const int first = WorkPlayerSupport::NumberShownAt(b.root, "Number0");
    std::vector<DraggableSpriteCard*> cards = b.root->GetComponentsInChildren<DraggableSpriteCard>(false);
    ASSERT_GT(first, 0);
    for (size_t k = 0; k < cards.size(); ++k) {
        Platform::UITestInput::DragTo(cards[k]->GetNode()->Find("Sprite"), b.root->Find(static_cast<int>(k) < first ? "Box0" : "Box1"), 10);
        b.Seconds(0.8f);
    }
    b.Seconds(2.0f);
    Write("NumberDecompose3_answered.png");
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
    for (DraggableSpriteCard* card : cards) {
        Platform::Node* box = b.root->Find(card->GetNode()->Position().x < 0.0f ? "Box0" : "Box1");
        EXPECT_LT(std::abs(card->GetNode()->Position().x - box->Position().x), 3.4f) << "a card inside its box";
        EXPECT_LT(std::abs(card->GetNode()->Position().y - box->Position().y), 1.4f) << "a card inside its box";
    }
}
TEST_F(NumberDecomposeShot, TheGapStandsInsideTheView) { Shoot<NumberDecompose::NumberDecompose12::NumberDecompose12Controller>("NumberDecompose12"); }
// Only the top card of the column can be dragged; a wrong drop unlocks nothing, a right one the next.
TEST_F(NumberDecomposeShot, TheThreeGroupsStandInsideTheViewAndTheCardsUnlockInColumnOrder) {
    AdditionCoreTest::Board& b = Shoot<NumberDecompose::NumberDecompose13::NumberDecompose13Controller>("NumberDecompose13");
    std::vector<DraggableNumberCard*> cards = b.root->GetComponentsInChildren<DraggableNumberCard>(false);
    ASSERT_EQ(cards.size(), 3u);
    std::sort(cards.begin(), cards.end(), [](auto* l, auto* r) { return l->GetNode()->Position().y > r->GetNode()->Position().y; });
    auto draggable = [](DraggableNumberCard* card) { return card->GetNode()->Find("Plate")->GetComponent<Platform::BoxCollider2D>()->Enabled(); };
    int counts[3];
    for (int i = 0; i < 3; ++i)
        counts[i] = static_cast<int>(b.root->Find("Group" + std::to_string(i))->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false).size());
    auto slotOf = [&](DraggableNumberCard* card, bool right) {
        for (int i = 0; i < 3; ++i)
            if ((counts[i] == card->Number()) == right) return b.root->Find("Slot" + std::to_string(i));
        return static_cast<Platform::Node*>(nullptr);
    };
    EXPECT_EQ((std::vector<bool>{draggable(cards[0]), draggable(cards[1]), draggable(cards[2])}), (std::vector<bool>{true, false, false}));
    Platform::UITestInput::DragTo(cards[0]->GetNode()->Find("Plate"), slotOf(cards[0], false), 10);
    b.Seconds(1.0f);
    EXPECT_EQ((std::vector<bool>{draggable(cards[0]), draggable(cards[1]), draggable(cards[2])}), (std::vector<bool>{true, false, false}))
        << "a wrong drop unlocks nothing";
    Platform::UITestInput::DragTo(cards[0]->GetNode()->Find("Plate"), slotOf(cards[0], true), 10);
    b.Seconds(1.0f);
    EXPECT_EQ((std::vector<bool>{draggable(cards[0]), draggable(cards[1]), draggable(cards[2])}), (std::vector<bool>{false, true, false}))
        << "the placed card stays placed and the next one unlocks";
    EXPECT_TRUE(b.host.answers.empty());
}
TEST_F(NumberDecomposeShot, TheMixedKindsStandInsideTheView) {
    Shoot<NumberDecompose::NumberDecompose14::NumberDecompose14Controller>("NumberDecompose14");
}

// One row is a miss, the other the answer: then the group stands in the row's shape over it.
TEST_F(NumberDecomposeShot, TheColourGroupAndItsRowsStandInsideTheViewAndOneRowIsRight) {
    AdditionCoreTest::Board& b = Shoot<NumberDecompose::NumberDecompose1::NumberDecompose1Controller>("NumberDecompose1");
    b.Tap(b.root->Find("Row0"));
    b.Seconds(1.0f);
    if (b.host.answers == std::vector<bool>{false}) {
        b.Tap(b.root->Find("Row1"));
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    } else {
        EXPECT_EQ(b.host.answers, std::vector<bool>{true});
    }
    Write("NumberDecompose1_answered.png");
}

TEST_F(NumberDecomposeShot, TheThreeNumeralsAndThePictureCardsStandInsideTheView) {
    Shoot<NumberDecompose::NumberDecompose11::NumberDecompose11Controller>("NumberDecompose11");
}

}  // namespace
