// The split-a-number card screen's reading after the right card: the two parts are read in the order
// they stand for the child's hand.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTrump/NumberSubtractTrump4/NumberSubtractTrump4Controller.h"

namespace MyProject {
namespace {

using NumberSubtractTrump::NumberSubtractTrump4::NumberSubtractTrump4Controller;

// A piece is in its hop once it, or anything on it, has left the place or size it rested at.
struct Rest {
    // The snapshot is taken at construction, so where a Rest is created decides which movements
    // count.
    explicit Rest(Platform::Node* root) { Take(root); }
    // Walks the whole subtree, parent before children. Nodes added later are not watched, and the
    // recorded ones must stay alive as long as Moved is called.
    void Take(Platform::Node* node) {
        nodes.push_back({node, node->LocalPosition(), node->LocalScale()});
        for (int i = 0; i < node->ChildCount(); ++i) Take(node->GetChild(i));
    }
    bool Moved() const {
        // Local values are compared, so a piece carried along by its parent does not count as
        // moved, while the root's own shift within its parent does. Differences up to 0.001 are
        // taken as rest.
        for (const auto& n : nodes)
            if (glm::length(n.node->LocalPosition() - n.position) > 1e-3f || glm::length(n.node->LocalScale() - n.scale) > 1e-3f) return true;
        return false;
    }
    struct At {
        Platform::Node* node;
        glm::vec3 position, scale;
    };
    std::vector<At> nodes;
};

TEST(NumberSubtractTrump4Reading, ThePartsAreReadInTheOrderOfTheChildsHand) {
    const TestSupport::ShippedWorkRow row("number_subtract_trump_4_1");
    // The same task is played once for each hand, so the hand is the only setup value that differs
    // between the two expected orders.
    for (const bool isLeftHanded : {false, true}) {
        SCOPED_TRACE(isLeftHanded ? "left-handed" : "right-handed");
        AdditionCoreTest::Board board;
        auto* screen = board.Make<NumberSubtractTrump4Controller>(row.Row().Kind().templatePath);
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(
            row.Attach(WorkMixPatternSetupData(&board.host, WorkId("number_subtract_trump_4"), MissionNumber(1), 1, 2, isLeftHanded, false)));
        board.Await(setup);
        Platform::Node* task = board.root;
        // The number for the empty place is the whole less the part shown: a whole of 8 with a
        // part of 3 asks for the card 5.
        const int right = NumberSubtractWorkFinders::TrumpNumberShownBy(task->Find("Formula/Whole")) -
                          NumberSubtractWorkFinders::TrumpNumberShownBy(task->Find("Formula/Part"));
        DraggableSpriteCard* card = nullptr;
        // Inactive cards are passed over, since a card that is not offered may show the right
        // number too.
        for (auto* c : task->GetComponentsInChildren<DraggableSpriteCard>(false))
            if (c->GetNode()->ActiveInHierarchy() && NumberSubtractWorkFinders::TrumpNumberShownBy(c->GetNode()->Find("Sprite")) == right) card = c;
        ASSERT_NE(card, nullptr) << "an offered card shows " << right;

        Platform::UITestInput::DragTo(card->GetNode()->Find("Sprite"), task->Find("Formula/Drop"), 20);
        // The reading starts with the whole; by then the answer card has settled under its place.
        const Rest whole(task->Find("Formula/Whole"));
        // The whole is waited for first, so that the two parts are recorded while its reading is
        // under way.
        ASSERT_TRUE(board.engine.RunUntil([&] { return whole.Moved(); }, 3'000)) << "the whole is read first";
        // Recorded only now, after the drop has settled; taken earlier, the movement of the answer
        // card into its place would pass for its reading.
        const Rest shownPart(task->Find("Formula/Part"));
        const Rest answerPart(task->Find("Formula/Parent"));
        std::string order;
        // Steps one frame at a time, as the order is known only by seeing which part leaves its
        // rest first. Each letter is added once, and the loop ends when both are there, the right
        // answer is reported or the frames run out.
        for (int frame = 0; frame < 3'000 && board.host.Rights() == 0 && order.size() < 2; ++frame) {
            board.engine.Step();
            if (order.find('S') == std::string::npos && shownPart.Moved()) order += 'S';
            if (order.find('A') == std::string::npos && answerPart.Moved()) order += 'A';
        }
        EXPECT_EQ(order, isLeftHanded ? "AS" : "SA") << "S: the shown part, A: the answer card";
        // Both letters can be found before the reading is over, so the engine runs on until the
        // right answer is reported.
        board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 3'000);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    }
}

}  // namespace
}  // namespace MyProject
