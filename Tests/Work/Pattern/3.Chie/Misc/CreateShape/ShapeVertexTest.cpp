// A corner handle under a real press, drag and release: it keeps its grip, stops at the screen's edge,
// and ignores input while taps are blocked without staying taken after a release in that time.
#include <memory>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/ShapeVertex.h"

namespace MyProject::CreateShape {
namespace {

namespace Input = Platform::UITestInput;

struct VertexBoard : DragTest::DragBoard {
    VertexBoard() {
        node = Box("Vertex", {1, 1}, {0.5f, 0.75f});
        vertex = node->AddComponent<ShapeVertex>();
        vertex->Setup(0, [this] { ++dragged; }, [this] { ++released; });
    }
    ~VertexBoard() { DestroyScene(); }

    // Press at `from` (world), move to `to`, release there, with one finger.
    void Drag(glm::vec2 from, glm::vec2 to, int finger = 0) {
        Input::Press(Screen(from), finger);
        engine.Step(1);
        Input::MoveTo(Screen(to), finger);
        engine.Step(1);
        Input::Release(Screen(to), finger);
        engine.Step(1);
    }

    Platform::Node* node = nullptr;
    ShapeVertex* vertex = nullptr;
    int dragged = 0, released = 0;
};

TEST(ShapeVertex, KeepsItsGripAndStopsAtTheScreensEdge) {
    VertexBoard b;
    // Pressed a little left of its centre: the centre stays that far right of the finger.
    b.Drag({0.9f, 1}, {2.9f, -1});
    EXPECT_NEAR(b.At(b.node).x, 3.0f, 1e-4f);
    EXPECT_NEAR(b.At(b.node).y, -1.0f, 1e-4f);
    EXPECT_GE(b.dragged, 2) << "the press and the move both lay the lines out";
    EXPECT_EQ(b.released, 1);

    b.Drag({3, -1}, {9.5f, 5});
    EXPECT_NEAR(b.At(b.node).x, 8.125f, 1e-4f);
    EXPECT_NEAR(b.At(b.node).y, 3.75f, 1e-4f);
    EXPECT_FLOAT_EQ(b.node->Position().z, 0.0f);
}

TEST(ShapeVertex, IgnoresInputWhileTapsAreBlockedAndIsFreeAgainAfter) {
    VertexBoard b;
    {
        const std::shared_ptr<TapBlocker> block = TapBlocker::Block();
        b.Drag({1, 1}, {3, 1});
    }
    EXPECT_NEAR(b.At(b.node).x, 1.0f, 1e-4f) << "a blocked press does not take the handle";
    EXPECT_EQ(b.released, 0);

    // Taken before the block, released while it holds: no check, and the next finger takes it again.
    Input::Press(b.Screen({1, 1}));
    b.engine.Step(1);
    {
        const std::shared_ptr<TapBlocker> block = TapBlocker::Block();
        Input::MoveTo(b.Screen({2, 1}));
        b.engine.Step(1);
        EXPECT_NEAR(b.At(b.node).x, 1.0f, 1e-4f) << "a blocked move leaves the handle";
        Input::Release(b.Screen({2, 1}));
        b.engine.Step(1);
    }
    EXPECT_EQ(b.released, 0);
    b.Drag({1, 1}, {-2, 1}, 1);
    EXPECT_NEAR(b.At(b.node).x, -2.0f, 1e-4f) << "the handle stayed taken by the lifted finger";
    EXPECT_EQ(b.released, 1);
}

}  // namespace
}  // namespace MyProject::CreateShape
