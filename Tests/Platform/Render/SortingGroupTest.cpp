#include <string>
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SortingLayer.h"
#include "Platform/Render/HeadlessRenderFixture.h"

using namespace Platform;
using namespace RenderTest;

TEST_F(HeadlessRender, SortingGroupKeepsItsRenderersTogetherAcrossAnotherOrder) {
    // A (red, order 0) and B (green, order 2) side by side, C (blue, order 1) across both.
    // Pixels: (170,170) A and C; (230,170) B and C; (200,120) A and B.
    struct Case {
        const char* label;
        bool group;
        int groupOrder;
        bool innerGroupOnB;  // B under its own group of order -1 inside the outer one
        Color32 aAndC, bAndC, aAndB;
    };
    const Case cases[] = {
        {"no group: orders interleave", false, 0, false, kBlue, kGreen, kGreen},
        {"group at 0: C above both, B still above A", true, 0, false, kBlue, kBlue, kGreen},
        {"group at 5: both above C", true, 5, false, kRed, kGreen, kGreen},
        {"nested group puts B under A inside", true, 5, true, kRed, kGreen, kRed},
    };
    for (const Case& c : cases) {
        ClearScene();
        MakeCamera();
        Node* root = Node::Create("Group");
        if (c.group) root->AddComponent<SortingGroup>()->SetSortingOrder(c.groupOrder);
        Node* bParent = root;
        if (c.innerGroupOnB) {
            bParent = Node::Create("Inner", root);
            bParent->AddComponent<SortingGroup>()->SetSortingOrder(-1);
        }
        MakeSquare("A", {-0.4f, 0, 0}, Color::Red(), root)->SetSortingOrder(0);
        MakeSquare("B", {0.4f, 0, 0}, Color::Green(), bParent)->SetSortingOrder(2);
        MakeSquare("C", {0, 0.3f, 0}, Color::Blue())->SetSortingOrder(1);
        Image frame = Frame();
        EXPECT_TRUE(PixelIs(frame, 170, 170, c.aAndC)) << c.label << ": A and C";
        EXPECT_TRUE(PixelIs(frame, 230, 170, c.bAndC)) << c.label << ": B and C";
        EXPECT_TRUE(PixelIs(frame, 200, 120, c.aAndB)) << c.label << ": A and B";
    }
}

TEST_F(HeadlessRender, SortingGroupLayerAndDisablingDecide) {
    // Sorting layers are process-wide; leave only "Default" behind.
    struct LayersGuard {
        ~LayersGuard() { SortingLayer::SetLayers({}); }
    } guard;
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    MakeCamera();
    Node* root = Node::Create("Group");
    auto* group = root->AddComponent<SortingGroup>();
    group->SetSortingLayerName("Back");
    SpriteRenderer* inGroup = MakeSquare("InGroup", {0, 0, 0}, Color::Red(), root);
    inGroup->SetSortingLayerName("Front");  // its own layer counts only inside the group
    MakeSquare("Outside", {0.5f, 0, 0}, Color::Blue());
    EXPECT_TRUE(PixelIs(Frame(), 225, 150, kBlue)) << "the group sits on Back";
    EXPECT_EQ(inGroup->sortingGroup(), group);
    group->SetEnabled(false);
    EXPECT_TRUE(PixelIs(Frame(), 225, 150, kRed)) << "a disabled group lets the renderer's own layer count";
    EXPECT_EQ(inGroup->sortingGroup(), nullptr);
}
