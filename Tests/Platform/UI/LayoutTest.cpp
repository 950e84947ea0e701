/*
 * Checks where layout groups, grids, size fitters and sprites put and size rects. Tests build
 * small trees with Panel and Child, let engine().Step() or a forced rebuild run the layout, and
 * compare the result through ExpectRect. FromTopLeft turns rects into distances from the parent's
 * top-left corner with y down, so the expected numbers read like a drawing. Most trees have no
 * canvas, since a root rect is enough for the layout to run.
 */
#include <gtest/gtest.h>
#include "Platform/Text/Text.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/LayoutUtility.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

using Layout = UIEngine;

// A root rect of the given size.
Node* Panel(float w, float h) {
    // No parent is given, so a test that makes several panels in a loop destroys each one itself.
    Node* node = Node::Create("Panel");
    auto* rt = node->AddComponent<RectTransform>();
    rt->SetSizeDelta({w, h});
    return node;
}

// The starting size, 40x30, differs on purpose from the preferred sizes the tests pass, so a
// result shows whether the group sized the child or left it alone.
Node* Child(Node* parent, const char* name, float prefW, float prefH, glm::vec2 size = {40, 30}) {
    Node* node = Node::Create(name, parent);
    node->AddComponent<RectTransform>()->SetSizeDelta(size);
    auto* e = node->AddComponent<LayoutElement>();
    e->SetPreferredWidth(prefW);
    e->SetPreferredHeight(prefH);
    return node;
}

// The child's rect in its parent, from the parent's top-left corner, y down.
Rect FromTopLeft(Node* child) {
    // A rect is measured from its own pivot, so the child's pivot position is added and the
    // parent's edges are taken off. With centred pivots, a 50x20 child at pivot (-120, 35) in a
    // 300x100 parent gives x = -120 - 25 + 150 = 5 and y = 50 - (35 - 10 + 20) = 5. Rotation and
    // scale are not taken into account.
    Rect parent = child->Parent()->Rect()->rect();
    RectTransform* rt = child->Rect();
    glm::vec2 pivot = rt->LocalPivotPosition();
    Rect r = rt->rect();
    return {pivot.x + r.x - parent.xMin(), parent.yMax() - (pivot.y + r.y + r.height), r.width, r.height};
}

// The tolerance leaves room for sizes in thirds. The label says which table row failed, as the
// tests loop over many.
void ExpectRect(Node* child, Rect expected, const std::string& label) {
    Rect got = FromTopLeft(child);
    EXPECT_NEAR(got.x, expected.x, 0.01f) << label << " " << child->Name() << " x";
    EXPECT_NEAR(got.y, expected.y, 0.01f) << label << " " << child->Name() << " y";
    EXPECT_NEAR(got.width, expected.width, 0.01f) << label << " " << child->Name() << " width";
    EXPECT_NEAR(got.height, expected.height, 0.01f) << label << " " << child->Name() << " height";
}

// Panels are 300x100 for rows and 100x300 for columns, with 5 of padding at the left and top and
// 10 between children. The centred row shows the sum: its children take 3 * 40 + 2 * 10 = 140 of
// the 295 left beside the padding, so it starts at 5 + 155 / 2 = 82.5.
TEST_F(Layout, RowsAndColumnsPlaceTheirChildren) {
    struct Case {
        const char* label;
        bool vertical;
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        TextAnchor alignment;
        bool reverse;
        Rect expected[3];
    };
    // The surplus of a row is 300 - 5 - 3 * 50 - 2 * 10 = 125, shared equally by three children.
    const float third = 125.0f / 3.0f;
    const Case cases[] = {
        {"row, preferred sizes", false, true, true, false, false, TextAnchor::UpperLeft, false,
         {{5, 5, 50, 20}, {65, 5, 50, 20}, {125, 5, 50, 20}}},
        {"row, widths expand into the surplus", false, true, true, true, false, TextAnchor::UpperLeft, false,
         {{5, 5, 50 + third, 20}, {65 + third, 5, 50 + third, 20}, {125 + 2 * third, 5, 50 + third, 20}}},
        {"row, own sizes centred", false, false, false, false, false, TextAnchor::MiddleCenter, false,
         {{82.5f, 37.5f, 40, 30}, {132.5f, 37.5f, 40, 30}, {182.5f, 37.5f, 40, 30}}},
        {"row, heights expand across", false, true, true, false, true, TextAnchor::UpperLeft, false,
         {{5, 5, 50, 95}, {65, 5, 50, 95}, {125, 5, 50, 95}}},
        {"row, last to first", false, true, true, false, false, TextAnchor::UpperLeft, true,
         {{125, 5, 50, 20}, {65, 5, 50, 20}, {5, 5, 50, 20}}},
        {"row, aligned right and bottom", false, true, true, false, false, TextAnchor::LowerRight, false,
         {{130, 80, 50, 20}, {190, 80, 50, 20}, {250, 80, 50, 20}}},
        {"column, preferred sizes", true, true, true, false, false, TextAnchor::UpperLeft, false,
         {{5, 5, 50, 20}, {5, 35, 50, 20}, {5, 65, 50, 20}}},
        {"column, own sizes", true, false, false, false, false, TextAnchor::UpperLeft, false,
         {{5, 5, 40, 30}, {5, 45, 40, 30}, {5, 85, 40, 30}}},
    };
    for (const Case& c : cases) {
        Node* panel = c.vertical ? Panel(100, 300) : Panel(300, 100);
        // The two branches make different types, so one is cast to the common base for the
        // conditional to compile.
        HorizontalOrVerticalLayoutGroup* group = c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(panel->AddComponent<VerticalLayoutGroup>())
                                                            : panel->AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom.
        group->SetPadding({5, 0, 5, 0});
        group->SetSpacing(10);
        group->SetChildControlWidth(c.controlWidth);
        group->SetChildControlHeight(c.controlHeight);
        group->SetChildForceExpandWidth(c.expandWidth);
        group->SetChildForceExpandHeight(c.expandHeight);
        group->SetChildAlignment(c.alignment);
        group->SetReverseArrangement(c.reverse);
        // Preferred size 50x20, own size 40x30: the cases that do not control the size expect the
        // latter.
        Node* kids[3] = {Child(panel, "A", 50, 20), Child(panel, "B", 50, 20), Child(panel, "C", 50, 20)};
        engine().Step();
        for (int i = 0; i < 3; ++i) ExpectRect(kids[i], c.expected[i], c.label);
        // Takes the three children with it, so each case starts without the last one's nodes.
        DestroyImmediate(panel);
    }
}

TEST_F(Layout, GroupsSkipIgnoredAndInactiveChildrenAndFollowChanges) {
    Node* panel = Panel(300, 100);
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    Node* a = Child(panel, "A", 50, 20);
    Node* b = Child(panel, "B", 50, 20);
    Node* c = Child(panel, "C", 50, 20);
    // B keeps its place among the siblings but takes no room, so C follows A directly at x 50.
    b->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    engine().Step();
    ExpectRect(a, {0, 0, 50, 20}, "ignored");
    ExpectRect(c, {50, 0, 50, 20}, "ignored");

    // Changes the group did not hear about directly still lay it out again before the next draw.
    b->GetComponent<LayoutElement>()->SetIgnoreLayout(false);
    a->SetActive(false);
    // With A inactive and B back in, the row is B, C, D, and D starts at 50 + 50 = 100.
    Node* d = Child(panel, "D", 30, 20);
    engine().Step();
    ExpectRect(b, {0, 0, 50, 20}, "changed");
    ExpectRect(c, {50, 0, 50, 20}, "changed");
    ExpectRect(d, {100, 0, 30, 20}, "changed");

    // Only D's width grows; its start depends on the children before it and stays at 100.
    d->GetComponent<LayoutElement>()->SetPreferredWidth(70);
    engine().Step();
    ExpectRect(d, {100, 0, 70, 20}, "resized");
}

// Row has no layout element and offers its size as a group: 30 + 2 + 40 = 72 wide and as high as
// its tallest child, 25. Below then starts at 25 + 4 = 29, and the column prefers 25 + 4 + 10 =
// 39.
TEST_F(Layout, NestedGroupsTakeTheirChildrensSizes) {
    Node* panel = Panel(400, 200);
    auto* column = panel->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetSpacing(4);
    Node* row = Node::Create("Row", panel);
    row->AddComponent<RectTransform>();
    auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
    rowGroup->SetChildForceExpandWidth(false);
    rowGroup->SetChildForceExpandHeight(false);
    rowGroup->SetSpacing(2);
    Child(row, "A", 30, 10);
    Child(row, "B", 40, 25);
    Node* below = Child(panel, "Below", 10, 10);
    // Lays out the whole tree within the call, so no step is needed before the checks.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel->Rect());
    ExpectRect(row, {0, 0, 72, 25}, "row");
    ExpectRect(below, {0, 29, 10, 10}, "below");
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(panel->Rect()), 39);
}

// Cells of 100x50 with gaps of 10 repeat every 110 across and every 60 down. Three columns need
// 320, more than the panel's 300, so the flexible grid takes two, while a fixed count of three is
// kept and runs over the edge.
TEST_F(Layout, GridPlacesCellsFromItsStartCorner) {
    struct Case {
        const char* label;
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Corner corner;
        TextAnchor alignment;
        glm::vec2 expected[5];
    };
    using G = GridLayoutGroup;
    // The centred block is 210 wide and 170 high, which leaves 45 at the side and 65 above.
    // Starting from the lower right reverses the filling order within the block, but the block
    // itself stays at the upper left.
    const Case cases[] = {
        {"as many as fit", G::Constraint::Flexible, 2, G::Axis::Horizontal, G::Corner::UpperLeft, TextAnchor::UpperLeft,
         {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
        {"three columns", G::Constraint::FixedColumnCount, 3, G::Axis::Horizontal, G::Corner::UpperLeft, TextAnchor::UpperLeft,
         {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
        {"two rows, columns first", G::Constraint::FixedRowCount, 2, G::Axis::Vertical, G::Corner::UpperLeft, TextAnchor::UpperLeft,
         {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}}},
        {"from the lower right", G::Constraint::FixedColumnCount, 3, G::Axis::Horizontal, G::Corner::LowerRight, TextAnchor::UpperLeft,
         {{220, 60}, {110, 60}, {0, 60}, {220, 0}, {110, 0}}},
        {"centred block", G::Constraint::Flexible, 2, G::Axis::Horizontal, G::Corner::UpperLeft, TextAnchor::MiddleCenter,
         {{45, 65}, {155, 65}, {45, 125}, {155, 125}, {45, 185}}},
    };
    for (const Case& c : cases) {
        Node* panel = Panel(300, 300);
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetStartAxis(c.axis);
        grid->SetStartCorner(c.corner);
        grid->SetChildAlignment(c.alignment);
        Node* kids[5];
        // What the children prefer plays no part here: the grid gives each the cell size, as the
        // check against 100x50 shows.
        for (int i = 0; i < 5; ++i) kids[i] = Child(panel, "Cell", -1, -1);
        engine().Step();
        for (int i = 0; i < 5; ++i)
            ExpectRect(kids[i], {c.expected[i].x, c.expected[i].y, 100, 50}, std::string(c.label) + " #" + std::to_string(i));
        DestroyImmediate(panel);
    }
}

// The height is the padding, 10 + 10, plus 4 * 30 for the rows and 3 * 5 for the gaps: 155. A
// fifth row adds 30 + 5 and makes it 190.
TEST_F(Layout, ContentSizeFitterFollowsItsContent) {
    Node* list = Panel(200, 10);
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({0, 0, 10, 10});
    column->SetSpacing(5);
    column->SetChildForceExpandHeight(false);
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) Child(list, "Row", 50, 30);
    engine().Step();
    EXPECT_FLOAT_EQ(list->Rect()->rect().height, 155);
    EXPECT_FLOAT_EQ(list->Rect()->rect().width, 200) << "the unfitted axis keeps its size";

    Child(list, "Row", 50, 30);
    engine().Step();
    EXPECT_FLOAT_EQ(list->Rect()->rect().height, 190);

    // The rows set a preferred width but no minimum, so the smallest fit is 0, while the preferred
    // fit further down gives 50.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    engine().Step();
    EXPECT_FLOAT_EQ(list->Rect()->rect().width, 0);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    engine().Step();
    EXPECT_FLOAT_EQ(list->Rect()->rect().width, 50);
}

// Without a layout element, the row takes the image's size from its sprite, 64x32.
TEST_F(Layout, ImagesOfferTheirSpriteSize) {
    Node* panel = Panel(300, 100);
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    Node* pic = Node::Create("Picture", panel);
    pic->AddComponent<RectTransform>();
    auto* image = pic->AddComponent<UI::Image>();
    image->SetSprite(Sprite::Create(SolidTexture(64, 32, kWhite)));
    engine().Step();
    ExpectRect(pic, {0, 0, 64, 32}, "sprite size");
    // A layout element with a higher priority decides over the image.
    pic->AddComponent<LayoutElement>()->SetPreferredWidth(10);
    engine().Step();
    // The element sets only a width, so the height still comes from the sprite.
    ExpectRect(pic, {0, 0, 10, 32}, "overridden");
}

// Text and fitter share one node, so the rect follows its own text.
TEST_F(Layout, TextsOfferTheirPreferredSizeAndRefitWhenTheyChange) {
    Node* bubble = Panel(10, 10);
    auto* text = bubble->AddComponent<Text>();
    text->SetFontSize(30);
    // Without this the text could break at the panel's starting width of 10 and grow downwards
    // instead of sideways.
    text->SetEnableWordWrapping(false);
    text->SetText("あい");
    auto* fitter = bubble->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    engine().Step();
    const glm::vec2 two = bubble->Rect()->rect().size();
    EXPECT_NEAR(two.x, text->preferredWidth(), 1e-3);
    // The panel started at 10x10, so these lower bounds show that it really grew in both
    // directions.
    EXPECT_GT(two.x, 40);
    EXPECT_GT(two.y, 25);
    // Nobody tells the fitter: it sees the text's new size on its own.
    text->SetText("あいあい");
    engine().Step();
    // Twice the characters on one line give about twice the width, with 2 units of leeway, at the
    // same height.
    EXPECT_NEAR(bubble->Rect()->rect().width, 2 * two.x, 2.0f);
    EXPECT_NEAR(bubble->Rect()->rect().height, two.y, 1e-3);
}

TEST_F(Layout, NativeSizeIsTheSpriteInCanvasUnits) {
    Node* root = Node::Create("Canvas");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetReferencePixelsPerUnit(100);
    Node* node = Node::Create("Picture", root);
    auto* rt = node->AddComponent<RectTransform>();
    // Stretched anchors first, since sizeDelta would then be measured against the parent.
    // SetNativeSize has to bring the anchors together for it to be the image's size.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    auto* image = node->AddComponent<UI::Image>();
    image->SetSprite(Sprite::Create(SolidTexture(64, 32, kWhite), {0.5f, 0.5f}, 200.0f));
    image->SetNativeSize();
    EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
    // 64 * 100 / 200 = 32 and 32 * 100 / 200 = 16.
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(32, 16)) << "200 sprite pixels per unit against the canvas's 100";
    image->SetPixelsPerUnitMultiplier(0.5f);
    image->SetNativeSize();
    // The multiplier halves the sprite's 200 pixels per unit to the canvas's 100, so one sprite
    // pixel is one canvas unit.
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(64, 32));
}

}  // namespace
}  // namespace UITest
