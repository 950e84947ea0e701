/*
 * Checks which of two nested scroll views gets a drag. The tests call the drag handlers of the
 * inner list directly with hand-made pointer events, then look at its SendToParent flag and at the
 * outer page's velocity. The choice is made in OnBeginDrag, holds through OnDrag and is cleared by
 * OnEndDrag.
 */
#include "Base/Scripts/UI/ScrollRect/NestedScrollRect.h"
#include <gtest/gtest.h>
#include "Platform/UI/PointerEventData.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// A sideways list inside a page that scrolls up and down.
class NestedScrollRectTest : public Testing::UITestCanvas {
protected:
    void SetUp() override {
        // Has to come first, since it prepares the canvas that MakeRect builds on.
        UITestCanvas::SetUp();
        Platform::Node* pageNode = MakeRect("Page", {0, 0}, {400, 300});
        Platform::Node* pageContent = MakeRect("PageContent", {0, 0}, {400, 900}, pageNode);
        page = pageNode->AddComponent<Platform::ScrollRect>();
        page->SetContent(pageContent->GetComponent<Platform::RectTransform>());
        page->SetHorizontal(false);
        Platform::Node* listNode = MakeRect("List", {0, 100}, {400, 120}, pageContent);
        Platform::Node* listContent = MakeRect("ListContent", {0, 0}, {1200, 120}, listNode);
        list = listNode->AddComponent<NestedScrollRect>();
        list->SetContent(listContent->GetComponent<Platform::RectTransform>());
        list->SetVertical(false);
        Step();
    }
    // The press point is derived from the delta: for (1, 6) the pointer went from (199, 154) to
    // (200, 160).
    Platform::PointerEventData Drag(glm::vec2 delta) {
        Platform::PointerEventData e(nullptr);
        e.delta = delta;
        e.position = {200, 160};
        e.pressPosition = e.position - delta;
        return e;
    }
    Platform::ScrollRect* page = nullptr;
    NestedScrollRect* list = nullptr;
};

// The list is a scroll view too, so the search must begin above its own node.
TEST_F(NestedScrollRectTest, FindsTheEnclosingViewNotItself) { EXPECT_EQ(list->ParentScrollRect(), page); }

TEST_F(NestedScrollRectTest, MostlyVerticalDragGoesToThePageAndSidewaysStopsItsGlide) {
    struct Case { glm::vec2 delta; bool toParent; };
    // Only a drag that is more vertical than sideways goes to the page; the tie (4, 4) stays with
    // the list.
    for (const Case& c : {Case{{1, 6}, true}, Case{{6, 1}, false}, Case{{4, 4}, false}}) {
        // Set anew for each case, because a sideways drag brings the page's speed to zero.
        page->SetVelocity({0, 500});
        auto e = Drag(c.delta);
        list->OnBeginDrag(e);
        EXPECT_EQ(list->SendToParent(), c.toParent) << c.delta.x << "," << c.delta.y;
        if (!c.toParent) {
            EXPECT_EQ(page->velocity(), glm::vec2(0.0f)) << "the page's glide stops";
        }
        list->OnDrag(e);
        list->OnEndDrag(e);
        EXPECT_FALSE(list->SendToParent());
    }
}

}  // namespace
}  // namespace MyProject
