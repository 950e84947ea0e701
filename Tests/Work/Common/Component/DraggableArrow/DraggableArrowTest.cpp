/*
 * Drags an arrow along a row of nine slots and checks which slots it reports on the way, which one
 * it picks on release and where it comes to rest. ArrowBoard builds the arrow from JSON and
 * records the slot indexes heard by its two callbacks, along with the number of pick-up signals.
 * Two static-looking questions, the nearest slot and the slot at a given x, are asked directly
 * without a drag.
 */
#include <cmath>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Component/DraggableArrow/DraggableArrow.h"

namespace MyProject {
namespace {

using DragTest::DragBoard;
using DragTest::FramesOf;

// Nine slots one unit apart (x -4 to 4); the arrow sits at y -2 with its shadow.
constexpr const char* kArrow = R"({"name": "Arrow", "components": [
    {"type": "BoxCollider2D", "m_size": [0.6, 0.6]},
    {"type": "DraggableArrow", "m_dragShadow": {"node": "Shadow", "component": "DragShadow"},
     "m_layoutPositionCount": 9, "m_layoutSpacing": 1, "m_distance": 0.3, "m_moveDuration": 0.5}],
  "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer"}, {"type": "DragShadow"}]}]})";

struct ArrowBoard : DragBoard {
    ArrowBoard() {
        node = Platform::Instantiate(*Platform::Template::Parse(kArrow, "Arrow"));
        node->SetLocalPosition({0, -2, 0});
        arrow = node->GetComponent<DraggableArrow>();
        // Starts at x 0, which is slot 4. The first callback hears slots during the drag and the
        // second hears the one chosen on release.
        arrow->Setup(0.0f, [this](int i) { dragged.push_back(i); }, [this](int i) { released.push_back(i); });
        begins = Sorvel::MessageBroker::Add<BeginDragSignal>([this](const BeginDragSignal&) { ++beginCount; });
        engine.Step();
    }
    // The scene is destroyed before the subscription, whose callback counts into this board.
    ~ArrowBoard() {
        DestroyScene();
        begins->Dispose();
    }
    // From the arrow to world x over 10 frames, let go on the last.
    void DragTo(float x) { Platform::UITestInput::DragScreen(Screen(At(node)), Screen({x, -1.5f}), 10); }

    Platform::Node* node = nullptr;
    DraggableArrow* arrow = nullptr;
    std::vector<int> dragged;
    std::vector<int> released;
    int beginCount = 0;
    std::shared_ptr<Sorvel::IDisposable> begins;
};

TEST(DraggableArrow, SlotsAreACentredRowAndTiesGoToTheEarlierSlot) {
    ArrowBoard b;
    // Nine slots with spacing 1 span 8 units, so the centred row begins at -4.
    EXPECT_EQ(b.arrow->LayoutPositionXs(), (std::vector<float>{-4, -3, -2, -1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(DraggableArrow::Nearest({-1, 0, 1}, 0.5f), 0.0f);
    // The distances are 0.5004 to slot 0 and 0.4996 to slot 1. They differ by 0.0008, so the
    // earlier slot wins; at 0.51 the difference is 0.02 and the nearer one does.
    EXPECT_EQ(DraggableArrow::Nearest({-1, 0, 1}, 0.5004f), 0.0f) << "within 0.001 of the nearest counts as a tie";
    EXPECT_EQ(DraggableArrow::Nearest({-1, 0, 1}, 0.51f), 1.0f);
    EXPECT_EQ(b.arrow->GetSelectedIndex(1.0005f), 5);
    // Halfway between two slots none is close enough, and -1 is returned.
    EXPECT_EQ(b.arrow->GetSelectedIndex(0.5f), -1);
}

TEST(DraggableArrow, LetGoItReportsTheNearestSlotAtOnceAndGlidesThere) {
    struct Case {
        float releaseX;
        float slotX;
        int index;
    };
    // The two ties go to the slot on the left, and releases beyond the row end on the outermost
    // slot.
    const Case cases[] = {{1.4f, 1, 5}, {0.5f, 0, 4}, {-0.5f, -1, 3}, {7.0f, 4, 8}, {-9.0f, -4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseX);
        ArrowBoard b;
        b.DragTo(c.releaseX);
        b.engine.Step(11);
        EXPECT_EQ(b.released, std::vector<int>{c.index});
        EXPECT_EQ(b.beginCount, 1);
        EXPECT_TRUE(b.arrow->IsMoving()) << "reported at once, while it glides";
        EXPECT_GT(std::abs(b.node->LocalPosition().x - c.slotX), 0.05f);
        EXPECT_FLOAT_EQ(b.node->LocalPosition().y, -2.0f) << "the finger moves it along x only";
        b.engine.Step(FramesOf(0.5f));
        EXPECT_FLOAT_EQ(b.node->LocalPosition().x, c.slotX);
    }
}

TEST(DraggableArrow, WhileMovingReportsOnlyTheSlotsItPassesCloseTo) {
    ArrowBoard b;
    // With m_distance 0.3, 0.21 reports slot 4; 0.84, 1.05 and 1.26 report slot 5; 1.89 and 2.1
    // report slot 6. Points such as 0.42 and 1.68 are too far from any slot.
    b.DragTo(2.1f);  // through 0.21, 0.42, ... 2.1
    b.engine.Step(11);
    std::vector<int> heard;
    for (int i : b.dragged)
        if (heard.empty() || heard.back() != i) heard.push_back(i);
    EXPECT_EQ(heard, (std::vector<int>{4, 5, 6}));
    EXPECT_GT(b.dragged.size(), heard.size()) << "a slot is heard on every move near it";
    EXPECT_EQ(b.released, std::vector<int>{6});
}

TEST(DraggableArrow, APressWhileTapsAreBlockedLeavesItWhereItIs) {
    ArrowBoard b;
    // Kept in a local so that the block lasts through the whole drag.
    auto block = TapBlocker::Block("test");
    b.DragTo(3.0f);
    b.engine.Step(11 + FramesOf(0.5f));
    EXPECT_FLOAT_EQ(b.node->LocalPosition().x, 0.0f);
    EXPECT_TRUE(b.dragged.empty());
    EXPECT_TRUE(b.released.empty());
    EXPECT_EQ(b.beginCount, 0);
}

}  // namespace
}  // namespace MyProject
