/*
 * Runs grids and lists of number cells in a real engine and checks which items they show, where
 * the scroller stands and how jumps, scrolls, drags and the mouse wheel move it. MakeView builds a
 * view with its scroller and cell template, Setup hands it items, and Shown reads back what the
 * active cells display. Motion advances only with engine steps, so tests of a scroll run frames
 * before they look at the position. The expected numbers rest on cells 100 units in size, four to
 * a grid row.
 */
#include <cmath>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/CellView/CellGridViewBase.h"
#include "Base/Scripts/System/CellView/CellGridViewUtils.h"
#include "Base/Scripts/System/CellView/CellScrollRectBase.h"
#include "Base/Scripts/System/CellView/Scroller.h"
#include "Base/Scripts/System/CellView/ScrollerMouseWheel.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject {
namespace {

struct Shelf {};

class NumberCell final : public CellBase<int, Shelf> {
public:
    void UpdateContent(const int& item) override { shown = item; }
    // Lies outside the values Numbers makes, so a cell that was never filled stands out.
    int shown = -1;
};
PLATFORM_REGISTER_COMPONENT(NumberCell, NumberCell);

class NumberGrid final : public CellGridViewBase<int, Shelf> {};
class NumberList final : public CellScrollRectBase<int, Shelf> {};

// Values start at 100, so the item at index 20 is 120 and an index cannot pass for a value.
std::vector<int> Numbers(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(100 + i);
    return v;
}

class CellViewTest : public ::testing::Test {
protected:
    Platform::Engine engine;

    // A view of width x height with a scroller and an inactive cell template under it.
    template <class View>
    View* MakeView(float width, float height) {
        Platform::Node* node = Platform::Node::Create("View");
        node->AddComponent<Platform::RectTransform>()->SetSizeDelta({width, height});
        node->AddComponent<Scroller>();
        Platform::Node* cell = Platform::Node::Create("Cell", node);
        cell->AddComponent<NumberCell>();
        // Shown skips inactive children, which keeps the template, itself a NumberCell, out of its
        // results.
        cell->SetActive(false);
        auto* view = node->AddComponent<View>();
        view->SetCellTemplate(cell);
        return view;
    }

    // The items the active cells show, in pool order.
    static std::vector<int> Shown(Platform::Node* view) {
        std::vector<int> out;
        for (int i = 0; i < view->ChildCount(); ++i) {
            Platform::Node* child = view->GetChild(i);
            if (child->ActiveSelf()) out.push_back(child->GetComponent<NumberCell>()->shown);
        }
        return out;
    }

    void RunFor(float seconds) {
        // Counts frames of a 60th of a second and adds one to spare: 0.5 seconds become 30 + 1 =
        // 31 steps.
        for (int i = 0; i < static_cast<int>(std::ceil(seconds * 60.0f)) + 1; ++i) engine.Step();
    }
};

TEST_F(CellViewTest, GridRowsCountWholeRows) {
    auto* grid = MakeView<NumberGrid>(400, 300);
    struct Case { int items; int rows; };
    // A row holds four cells and a part row counts as a whole one: 5 items need 2 rows and 9 need
    // 3. No items still give 1 row.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{4, 1}, Case{5, 2}, Case{8, 2}, Case{9, 3}}) {
        grid->Setup(Numbers(c.items));
        EXPECT_EQ(grid->Rows(), c.rows) << c.items;
    }
}

TEST_F(CellViewTest, GridShowsOnlyTheVisibleRowsAndReusesCells) {
    auto* grid = MakeView<NumberGrid>(400, 200);  // two rows of four in view
    grid->Setup(Numbers(40));
    EXPECT_EQ(Shown(grid->GetNode()), (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}))
        << "the rows in view and the one coming in";
    const int children = grid->GetNode()->ChildCount();
    // Row 5 starts at item 5 * 4 = 20, which shows as 120. Two rows in view and one coming in are
    // 12 cells again, so the existing ones are enough.
    grid->GetScroller().JumpTo(5.0f);
    EXPECT_EQ(Shown(grid->GetNode()), (std::vector<int>{120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131}));
    EXPECT_EQ(grid->GetNode()->ChildCount(), children) << "no new cells for a jump";
    // Row 5 sits at the top edge, its first cell at the left of the centred row.
    Platform::Node* first = nullptr;
    for (int i = 0; i < grid->GetNode()->ChildCount(); ++i) {
        Platform::Node* c = grid->GetNode()->GetChild(i);
        if (c->ActiveSelf() && c->GetComponent<NumberCell>()->shown == 120) first = c;
    }
    ASSERT_NE(first, nullptr);
    // Four cells 100 wide, centred on 0, have their middles at -150, -50, 50 and 150. The view is
    // 200 high, so its top edge is at 100 and the middle of the top row at 50.
    EXPECT_FLOAT_EQ(first->LocalPosition().x, -150.0f);
    EXPECT_FLOAT_EQ(first->LocalPosition().y, 50.0f);

    grid->Setup(Numbers(3));
    EXPECT_EQ(grid->GetScroller().Position(), 0.0f) << "a grid's Setup goes back to the top";
    EXPECT_EQ(Shown(grid->GetNode()), (std::vector<int>{100, 101, 102}));
}

TEST_F(CellViewTest, GridJumpsOnlyPastTheFirstRow) {
    auto* grid = MakeView<NumberGrid>(400, 100);  // one row in view: a row's centred position is its index
    grid->Setup(Numbers(40));
    Scroller& scroller = grid->GetScroller();
    scroller.JumpTo(5.0f);
    struct Case { int index; float position; };
    // The cases share one scroller, so a refused jump leaves the position of the case before.
    // Indices 3 and -1 do not lie past row 0 and leave 5; index 4 is in row 1 and 39 in row 9;
    // index 0 then leaves 9.
    for (const Case& c : {Case{3, 5.0f}, Case{-1, 5.0f}, Case{4, 1.0f}, Case{39, 9.0f}, Case{0, 9.0f}}) {
        grid->SafeJumpTo(c.index);
        EXPECT_EQ(scroller.Position(), c.position) << c.index;
    }
    grid->JumpTo(2);
    EXPECT_EQ(scroller.Position(), 0.0f) << "the plain form jumps to the first row too";
}

TEST_F(CellViewTest, GridScrollsByWholeRowsWithinTheGrid) {
    auto* grid = MakeView<NumberGrid>(400, 100);
    grid->Setup(Numbers(40));
    Scroller& scroller = grid->GetScroller();
    struct Case { float from; int offset; float target; };
    // The start is rounded to a whole row before the offset is added, and a half goes to the even
    // row: 2.5 becomes 2 and ends at 3, 3.5 becomes 4 and ends at 5. Forty items fill rows 0 to 9,
    // so 9 + 1 stays at 9 and 0 - 3 at 0.
    for (const Case& c : {Case{2.5f, 1, 3.0f}, Case{3.5f, 1, 5.0f}, Case{2.4f, -1, 1.0f}, Case{9.0f, 1, 9.0f}, Case{0.0f, -3, 0.0f}}) {
        scroller.JumpTo(c.from);
        grid->ScrollTo(c.offset);
        // ScrollTo has to start a motion instead of jumping; the two cases already at their limit
        // have nowhere to go.
        EXPECT_TRUE(scroller.IsMoving() || c.from == c.target) << c.from;
        RunFor(0.5f);
        EXPECT_FLOAT_EQ(scroller.Position(), c.target) << c.from << " by " << c.offset;
    }
    // The scroll would take two seconds, so it is still under way when Stop comes one frame later.
    scroller.ScrollTo(6.0f, 2.0f);
    engine.Step();
    grid->Stop();
    const float stopped = scroller.Position();
    RunFor(0.2f);
    EXPECT_EQ(scroller.Position(), stopped) << "Stop ends the motion";
}

TEST_F(CellViewTest, GridNormalisedPositionCountsRows) {
    auto* grid = MakeView<NumberGrid>(400, 100);
    grid->Setup(Numbers(40));
    grid->GetScroller().JumpTo(5.0f);
    // The divisor is the row count 10, not the last position 9: 5 / 10 = 0.5, and 0.2 leads back
    // to 2. A negative value is held at 0.
    EXPECT_FLOAT_EQ(grid->NormalizedPosition(), 0.5f);
    grid->SetNormalizedPosition(0.2f);
    EXPECT_FLOAT_EQ(grid->GetScroller().Position(), 2.0f);
    grid->SetNormalizedPosition(-3.0f);
    EXPECT_FLOAT_EQ(grid->GetScroller().Position(), 0.0f);
}

TEST_F(CellViewTest, ListKeepsItsPositionAcrossSetup) {
    auto* list = MakeView<NumberList>(300, 200);  // two items in view
    list->Setup(Numbers(20));
    EXPECT_EQ(list->DataCount(), 20);
    list->UpdatePosition(6.0f);
    list->Setup(Numbers(30));
    EXPECT_EQ(list->CurrentPosition(), 6.0f) << "a list's Setup keeps the position";
    EXPECT_EQ(Shown(list->GetNode()), (std::vector<int>{106, 107, 108}));
    // Uses the new item count: 6 / 30 = 0.2.
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), 0.2f);
    list->SafeJumpTo(-1);
    EXPECT_EQ(list->CurrentPosition(), 6.0f);
    list->SafeJumpTo(10);
    // A view two items high that starts at 9.5 ends at 11.5, so its middle, 10.5, is also the
    // middle of item 10.
    EXPECT_FLOAT_EQ(list->CurrentPosition(), 9.5f) << "item 10 centred in a view two items high";
    list->ResetPosition();
    EXPECT_EQ(list->CurrentPosition(), 0.0f);
    list->Setup({});
    EXPECT_EQ(list->NormalizedPosition(), 0.0f);
    list->SetNormalizedPosition(0.7f);
    EXPECT_EQ(list->CurrentPosition(), 0.0f) << "an empty list stays at 0";
    EXPECT_TRUE(Shown(list->GetNode()).empty());
}

TEST_F(CellViewTest, RefreshRedrawsTheVisibleCells) {
    auto* list = MakeView<NumberList>(300, 100);
    list->Setup(Numbers(5));
    // Overwrites hidden cells and the template as well, with a value no item has, so 100 and 101
    // can only come from a real redraw.
    for (int i = 0; i < list->GetNode()->ChildCount(); ++i) list->GetNode()->GetChild(i)->GetComponent<NumberCell>()->shown = -7;
    list->Refresh();
    EXPECT_EQ(Shown(list->GetNode()), (std::vector<int>{100, 101}));
}

TEST_F(CellViewTest, DragsMoveTheScrollerAndItSettlesOnAWholePosition) {
    auto* list = MakeView<NumberList>(300, 100);
    list->Setup(Numbers(20));
    Scroller& scroller = list->GetScroller();
    engine.Step();
    Platform::PointerEventData data;
    scroller.OnBeginDrag(data);
    data.delta = {0, 150};  // a cell and a half upwards
    scroller.OnDrag(data);
    EXPECT_FLOAT_EQ(scroller.Position(), 1.5f);
    data.delta = {0, 0};
    scroller.OnEndDrag(data);
    RunFor(3.0f);
    EXPECT_FALSE(scroller.IsMoving());
    // Where it comes to rest is left open: a whole position from 1 upwards passes, since the drag
    // ended between 1 and 2.
    EXPECT_EQ(scroller.Position(), std::round(scroller.Position())) << scroller.Position();
    EXPECT_GE(scroller.Position(), 1.0f) << "inertia carries it on, never back";
}

TEST_F(CellViewTest, UtilsUpdateSettlesAScrollAtOnce) {
    auto* list = MakeView<NumberList>(300, 100);
    list->Setup(Numbers(20));
    Scroller& scroller = list->GetScroller();
    engine.Step();  // a frame's delta time for the steps
    scroller.ScrollTo(4.0f, 0.25f);
    // The scroll needs 0.25 * 60 = 15 frames, so the 18 steps finish it within this one call,
    // without an engine step.
    CellGridViewUtils::Update(&scroller);
    EXPECT_FLOAT_EQ(scroller.Position(), 4.0f) << "18 steps of a 60th of a second cover the scroll";
    EXPECT_NO_THROW(CellGridViewUtils::Update(nullptr));
}

TEST_F(CellViewTest, MouseWheelMovesAWholeStepOnlyWhileThePointerIsOver) {
    auto* list = MakeView<NumberList>(300, 100);
    list->Setup(Numbers(20));
    Platform::Node* node = list->GetNode();
    Platform::Node* child = Platform::Node::Create("Inside", node);
    auto* wheel = node->AddComponent<ScrollerMouseWheel>();
    wheel->SetScrollSensitivity(2.0f);
    Scroller& scroller = list->GetScroller();
    scroller.JumpTo(5.0f);
    auto spin = [&](float steps) {
        Platform::InputEvent e;
        e.type = Platform::InputEvent::Type::Scroll;
        e.delta = {0, steps};
        engine.GetSystem<Platform::InputEventQueue>().Push(e);
        engine.Step();
    };
    spin(-0.1f);
    EXPECT_EQ(scroller.Position(), 5.0f) << "the pointer is elsewhere";
    Platform::PointerEventData data;
    wheel->OnPointerEnter(data);
    spin(-0.1f);
    EXPECT_EQ(scroller.Position(), 7.0f) << "a small step moves a full sensitivity onwards";
    // The sign gives the direction and the size of the step does not matter: 3.0 moves by 2, from
    // 7 to 5, just as far as -0.1 did.
    spin(3.0f);
    EXPECT_EQ(scroller.Position(), 5.0f) << "up goes back towards the start";
    // The exit notice carries what the pointer is over now. A child of the wheel's node still
    // counts as inside; only with nothing there does the wheel let go.
    data.pointerEnter.Reset(child);
    wheel->OnPointerExit(data);
    EXPECT_TRUE(wheel->IsPointerEnter()) << "moving onto a child is not leaving";
    data.pointerEnter.Reset();
    wheel->OnPointerExit(data);
    EXPECT_FALSE(wheel->IsPointerEnter());
    spin(1.0f);
    EXPECT_EQ(scroller.Position(), 5.0f);
}

}  // namespace
}  // namespace MyProject
