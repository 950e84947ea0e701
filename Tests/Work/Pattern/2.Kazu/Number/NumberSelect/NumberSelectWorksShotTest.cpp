// The same-count, select-the-number and select-by-count works as the host scene shows them, 1920 x 1080
// headless: the first task of mission 1 and of a later mission, and the close of a right answer where
// the pictures move. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Host/HostScreenFixture.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelect/Scripts/NumberSelect2/NumberPanel.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelect/NumberSelectFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

struct Shot {
    const char* workId;
    int mission;
    // Frames after the right answer's tap to shoot the close; 0: no close shot.
    int closeFrames;
    WorkPlayerSupport::AnswerFinder (*finder)();
};

TEST(NumberSelectWorksShot, TheFirstTaskAndTheClose) {
    Platform::Log::SetEcho(false);
    const Shot shots[] = {
        {"number_same_count_1", 1, 150, &NumberSelectFinders::SameOrDifferent}, {"number_same_count_1", 9, 0, nullptr},
        {"number_same_count_2", 1, 150, &NumberSelectFinders::SameOrDifferent}, {"number_same_count_2", 10, 0, nullptr},
        {"number_select_number_1", 1, 0, nullptr},  {"number_select_number_1", 10, 0, nullptr},
        {"number_select_number_2", 9, 0, nullptr},  {"number_select_count_1", 9, 0, nullptr},
        {"number_select_count_2", 10, 0, nullptr},  {"number_select_count_3", 10, 200, &NumberSelectFinders::KindOfCount},
    };
    for (const Shot& shot : shots) {
        const std::string name = std::string(shot.workId) + "_m" + std::to_string(shot.mission);
        SCOPED_TRACE(name);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(shot.workId), MissionNumber(shot.mission))) << player.Failure();
        player.Step(90);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + "_task.png")).string());
        if (!shot.finder) continue;
        Platform::Node* right = shot.finder().right(player.TaskRoot());
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::Tap(right);
        player.Step(shot.closeFrames);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + "_close.png")).string());
    }
    Platform::Log::SetEcho(true);
}

using NumberSelectScreen = TestSupport::HostScreen;

int PicturesOn(NumberSelect2::NumberPanel* panel) {
    int n = 0;
    for (auto* picture : panel->GetNode()->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false)) n += picture->GetNode()->ActiveInHierarchy();
    return n;
}

// A card put on its group's box stays on top of the box: drawn under it, the box looks empty and the
// child cannot tell the number went in. Its numeral's pixels show where the card lies, in both groups.
TEST_F(NumberSelectScreen, ACardPutOnItsBoxIsDrawnOverTheBox) {
    for (int mission : {1, 10}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        Platform::Node* task = Open("number_select_number_2", mission);
        ASSERT_TRUE(task);
        std::vector<NumberSelect2::NumberPanel*> panels;
        for (auto* panel : task->GetComponentsInChildren<NumberSelect2::NumberPanel>(false))
            if (panel->GetNode()->ActiveInHierarchy()) panels.push_back(panel);
        std::vector<DraggableNumberCard*> cards;
        for (auto* card : task->GetComponentsInChildren<DraggableNumberCard>(false))
            if (card->GetNode()->ActiveInHierarchy()) cards.push_back(card);
        ASSERT_EQ(panels.size(), 2u);
        ASSERT_EQ(cards.size(), 2u);
        for (DraggableNumberCard* card : cards) {
            const auto panel = std::ranges::find_if(panels, [&](auto* p) { return PicturesOn(p) == card->Number(); });
            ASSERT_NE(panel, panels.end()) << "no group of " << card->Number();
            Platform::Node* box = (*panel)->GetDropComponent()->GetNode();
            Platform::UITestInput::DragTo(card->GetNode()->Find("Plate"), box, 20);
            player->Step(30);
            EXPECT_GT(card->SortingOrder(), box->GetComponent<Platform::SpriteRenderer>()->sortingOrder());
            Platform::Node* numeral = card->GetNode()->Find("Plate/Number");
            const TestSupport::ScreenBox glyphs = TestSupport::GlyphBox(numeral);
            ASSERT_TRUE(TestSupport::BoxOf(box).Holds(glyphs)) << "the card is not on its box";
            const Platform::Color ink = numeral->GetComponent<Platform::TextBase>()->color();
            const Platform::Image shot = window->Device().ReadBackBuffer();
            int inked = 0;
            for (int y = static_cast<int>(glyphs.min.y); y < static_cast<int>(glyphs.max.y); ++y)
                for (int x = static_cast<int>(glyphs.min.x); x < static_cast<int>(glyphs.max.x); ++x) {
                    const Platform::Color32 p = shot.GetPixel(x, y);
                    inked += std::abs(p.r - ink.r * 255) + std::abs(p.g - ink.g * 255) + std::abs(p.b - ink.b * 255) < 60;
                }
            EXPECT_GT(inked, static_cast<int>((glyphs.max.x - glyphs.min.x) * (glyphs.max.y - glyphs.min.y) / 10)) << "the numeral does not show on its box";
        }
        Shoot("number_select_number_2_m" + std::to_string(mission) + "_placed");
    }
}

}  // namespace
}  // namespace MyProject
