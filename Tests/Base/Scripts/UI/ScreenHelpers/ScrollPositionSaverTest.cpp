/*
 * Checks that a scroll position can be saved and put back, first with a fake view and then with
 * real scroll rects in both directions. Save stores one number, and Load writes it back unless
 * nothing was saved or a reset is asked for. A last test covers the lookup of a scale by column
 * and row count.
 */
#include "Base/Scripts/UI/ScreenHelpers/ScrollPositionSaver.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include "Base/Scripts/UI/ScreenHelpers/ColumnRowScaleData.h"
#include "Base/Scripts/System/CellView/IHasNormalizedPosition.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/UI/ScrollRect.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// Starts at 0.25, a value that no case saves, so finding 0.25 after Load proves that the view was
// not written to.
struct FakeView final : IHasNormalizedPosition {
    float value = 0.25f;
    float NormalizedPosition() const override { return value; }
    void SetNormalizedPosition(float v) override { value = v; }
};

TEST(ScrollPositionSaver, LoadsOnlyWhatWasSavedClampedAndNotOnReset) {
    struct Case { bool save; float saved; bool isReset; float expected; };
    // A position of 1.3 comes back as 1.0 and -0.2 as 0.0. The first and last cases leave the view
    // alone: one has nothing saved, the other is a reset.
    for (const Case& c : {Case{false, 0, false, 0.25f},   // new saver: the list stays
                          Case{true, 0.6f, false, 0.6f},
                          Case{true, 1.3f, false, 1.0f},   // pulled past the end
                          Case{true, -0.2f, false, 0.0f},
                          Case{true, 0.6f, true, 0.25f}}) {
        ScrollPositionSaver saver;
        if (c.save) saver.Save(c.saved);
        FakeView view;
        saver.Load(c.isReset, view);
        EXPECT_FLOAT_EQ(view.value, c.expected) << c.saved << " reset " << c.isReset;
    }
    ScrollPositionSaver fromView;
    FakeView source;
    source.value = 0.8f;
    fromView.Save(source);
    EXPECT_FLOAT_EQ(fromView.Value(), 0.8f);
}

class ScrollRectSaverTest : public Testing::UITestCanvas {
protected:
    // The content is 400 long in a view of 100, but only along the chosen axis, which leaves 300
    // to scroll there and nothing across.
    Platform::ScrollRect* MakeList(const char* name, bool vertical) {
        Platform::Node* view = MakeRect(name, {0, 0}, {100, 100});
        Platform::Node* content = MakeRect("Content", {0, 0}, vertical ? glm::vec2(100, 400) : glm::vec2(400, 100), view);
        auto* scroll = view->AddComponent<Platform::ScrollRect>();
        scroll->SetContent(content->GetComponent<Platform::RectTransform>());
        scroll->SetHorizontal(!vertical);
        scroll->SetVertical(vertical);
        return scroll;
    }
};

TEST_F(ScrollRectSaverTest, EachListKeepsItsOwnAxis) {
    for (bool vertical : {true, false}) {
        Platform::ScrollRect* list = MakeList(vertical ? "V" : "H", vertical);
        Step();
        if (vertical) list->SetVerticalNormalizedPosition(0.3f);
        else list->SetHorizontalNormalizedPosition(0.3f);
        ScrollPositionSaver saver;
        // No axis is passed in; the saver has to pick the one this list scrolls along.
        saver.Save(*list);
        EXPECT_NEAR(saver.Value(), 0.3f, 1e-4f);
        // Moves the list away from the saved place, so a Load that did nothing would leave 0.9 and
        // fail.
        if (vertical) list->SetVerticalNormalizedPosition(0.9f);
        else list->SetHorizontalNormalizedPosition(0.9f);
        saver.Load(false, *list);
        const float restored = vertical ? list->verticalNormalizedPosition() : list->horizontalNormalizedPosition();
        EXPECT_NEAR(restored, 0.3f, 1e-4f) << (vertical ? "vertical" : "horizontal");
    }
}

TEST(ColumnRowScaleData, FindByTakesTheFirstMatchAndFailsForAMissingSize) {
    // (3, 2) appears twice, and the earlier 0.8 must win over 0.5. (2, 3) makes sure that swapped
    // numbers do not match, and a size not in the table throws instead of giving a default.
    const std::vector<ColumnRowScaleData> table{{ColumnRowData(3, 2), 0.8f}, {ColumnRowData(2, 3), 0.9f}, {ColumnRowData(3, 2), 0.5f}};
    EXPECT_FLOAT_EQ(ColumnRowScaleDataExtensionMethods::FindBy(table, ColumnRowData(3, 2)).Scale(), 0.8f);
    EXPECT_FLOAT_EQ(ColumnRowScaleDataExtensionMethods::FindBy(table, ColumnRowData(2, 3)).Scale(), 0.9f);
    EXPECT_THROW(ColumnRowScaleDataExtensionMethods::FindBy(table, ColumnRowData(4, 4)), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace MyProject
