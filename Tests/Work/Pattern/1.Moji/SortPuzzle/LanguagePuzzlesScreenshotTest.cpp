// The language puzzles headless in their host at 1920 x 1080, the first and the last mission's first
// task after its play-in: every picture, card and strip inside the 19.2 x 10.8 work area; then the
// first mission's row slid into order, shown as it closes. The frames are written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <vector>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Support/WorkAreaFit.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/SortPuzzleRow.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/OnomatopoeiaSortPuzzle/Scripts/OnomatopoeiaSortPuzzle1/OnomatopoeiaSortPuzzle1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/PictureDrag/Scripts/PictureDrag1/PictureDrag1Controller.h"

namespace MyProject {
namespace {

TEST(LanguagePuzzlesScreenshot, TheFirstAndLastMissionsFitTheWorkArea) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"onomatopoeia_sort_puzzle_1", 1, "sound_word_sort_1.png"},
                                         std::tuple{"onomatopoeia_sort_puzzle_1", 10, "sound_word_sort_10.png"},
                                         std::tuple{"picture_drag_1", 1, "picture_strips_1.png"},
                                         std::tuple{"picture_drag_1", 10, "picture_strips_10.png"}}) {
        SCOPED_TRACE(std::string(workId) + " mission " + std::to_string(mission));
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        player.Step(120);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        TestSupport::ExpectPicturesInsideWorkArea(task);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / shot).string());
        if (mission != 1) continue;

        // Card k belongs in place k: each place from the left takes its card.
        std::vector<SortPuzzle::NumberCard*> cards;
        if (auto* words = task->GetComponent<OnomatopoeiaSortPuzzle::OnomatopoeiaSortPuzzle1::OnomatopoeiaSortPuzzle1Controller>()) cards = words->Cards();
        if (auto* strips = task->GetComponent<PictureDrag::PictureDrag1::PictureDrag1Controller>()) cards = strips->Cards();
        ASSERT_FALSE(cards.empty());
        for (size_t place = 0; place < cards.size(); ++place) {
            const std::vector<SortPuzzle::NumberCard*> row = SortPuzzleRow::LeftToRight(cards);
            if (row[place] == cards[place]) continue;
            Platform::UITestInput::DragTo(cards[place]->GetNode(), row[place]->GetNode(), 10);
            player.Step(40);
        }
        player.Step(75);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string("solved_") + shot)).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
