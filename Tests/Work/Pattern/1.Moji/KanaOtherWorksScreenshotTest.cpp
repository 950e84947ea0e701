// The kana sort puzzle, the long vowel, sentence, overlapped kana and find-the-name works headless in their host at 1920 x 1080, one task each after
// its play-in (the sort puzzle with a card held halfway to its neighbour's place). The frames are
// written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"

namespace MyProject {
namespace {

TEST(KanaOtherWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"character_name_sort_puzzle_1", 10, "sort_puzzle_held.png"},
                                         std::tuple{"long_vowel_select_1", 10, "long_vowel_gap.png"},
                                         std::tuple{"long_vowel_select_2", 10, "long_vowel_lines.png"},
                                         std::tuple{"long_vowel_small_character_1", 10, "sentence_choose.png"},
                                         std::tuple{"long_vowel_small_character_2", 10, "sentence_wrong_kana.png"},
                                         std::tuple{"long_vowel_small_character_3", 10, "sentence_write.png"},
                                         std::tuple{"character_overlap_2", 10, "overlap_every_kana.png"},
                                         std::tuple{"character_overlap_1", 10, "overlap_which_picture.png"},
                                         std::tuple{"character_find_1", 10, "find_the_name.png"},
                                         std::tuple{"long_vowel_draw_1", 10, "long_vowel_write.png"},
                                         std::tuple{"character_overlap_3", 10, "overlap_write_colour.png"}}) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        player.Step(90);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        auto cards = task->GetComponentsInChildren<SortPuzzle::NumberCard>();
        std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->GetNode()->Position().x < b->GetNode()->Position().x; });
        bool held = false;
        if (cards.size() >= 2) {
            // The leftmost card held past the middle to its neighbour, so the row shows a card making way.
            const glm::vec2 from = Platform::UITestInput::ScreenPosition(cards[0]->GetNode());
            const glm::vec2 to = Platform::UITestInput::ScreenPosition(cards[1]->GetNode());
            const float neighbourX = cards[1]->GetNode()->Position().x;
            const float freedX = cards[0]->GetNode()->Position().x;
            Platform::UITestInput::Press(from);
            player.Step(2);
            for (int i = 1; i <= 6; ++i) {
                Platform::UITestInput::MoveTo(from + (to - from) * (0.1f * static_cast<float>(i)));
                player.Step(2);
            }
            player.Step(20);
            held = true;
            // Past the middle: the neighbour has slid into the freed place.
            EXPECT_NEAR(cards[1]->GetNode()->Position().x, freedX, 0.25f) << "from " << neighbourX;
        }
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / shot).string());
        if (held) Platform::UITestInput::Release(Platform::UITestInput::ScreenPosition(cards[0]->GetNode()));
        player.Step(10);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
