// The scrolling line's ticks, numbers and bar are world pieces its canvas cannot clip: wherever the line
// is scrolled, nothing of it shows outside the viewport, and what stands inside shows.
#include <array>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/ScrollRect.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHundred/Scripts/NumberHundred4/NumberHundred4Controller.h"

namespace MyProject {
namespace {

// Sets the scroll position directly rather than by drags, then compares the world x of every
// button and bar with the viewport's edges. The work is opened from the full contents, and a work
// that fails to open ends the test at once with the player's own failure text.
TEST(NumberScrollLine, ShowsOnlyWhatStandsInsideTheViewportWhereverItIsScrolled) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_hundred_4"), MissionNumber(1))) << player.Failure();
    player.Step(60);
    auto* screen = player.TaskRoot()->GetComponentInChildren<NumberHundred::NumberHundred4::NumberHundred4Controller>();
    ASSERT_NE(screen, nullptr);
    auto* scroll = player.TaskRoot()->GetComponentInChildren<Platform::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const std::array<glm::vec3, 4> corners = scroll->viewport()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally across the rectangle, so min and max give the left and right
    // edges whichever way round they come.
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    // Both ends of the line and one place between them, so that numbers cut off at either edge are
    // covered.
    for (const float at : {0.0f, 0.37f, 1.0f}) {
        SCOPED_TRACE("scrolled to " + std::to_string(at));
        scroll->SetHorizontalNormalizedPosition(at);
        player.Step(30);
        int shown = 0;
        for (size_t i = 0; i < screen->Buttons().size(); ++i) {
            ClickableCharacterText* button = screen->Buttons()[i];
            const int number = static_cast<int>(i) + 1;
            const float x = button->GetNode()->Position().x;
            if (button->GetNode()->ActiveInHierarchy()) {
                ++shown;
                EXPECT_TRUE(x > left && x < right) << number << " shows at " << x;
            } else if (x > left + 1.5f && x < right - 1.5f) {
                // A number is judged by its centre, and one hidden within 1.5 units of an edge is
                // let pass. Hidden at left + 1 is accepted, hidden at left + 2 is a failure.
                ADD_FAILURE() << number << " is hidden well inside, at " << x;
            }
        }
        // Without this a line scrolled wholly out of the viewport, with every number hidden, would
        // pass the loop above.
        EXPECT_GE(shown, 5);
        for (auto* bar : player.TaskRoot()->Find("Line")->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
            if (!bar->GetNode()->ActiveInHierarchy() || bar->GetNode()->Name() != "Bar") continue;
            const float x = bar->GetNode()->Position().x;
            // Unlike the numbers, the bar is held to its full width: centre minus and plus half
            // its size must both stay within the edges.
            EXPECT_GE(x - bar->size().x / 2, left);
            EXPECT_LE(x + bar->size().x / 2, right);
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
