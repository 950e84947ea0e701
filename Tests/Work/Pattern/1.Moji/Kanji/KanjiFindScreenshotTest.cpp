// Renders the kanji word puzzles headless in their host: the first task, the cards sorted by the work
// player, and the next task coming. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Support/ShotPixels.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiFindFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(KanjiFindScreenshot, EachWorksFirstTaskAndItsRightAnswer) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    struct Work {
        const char* id;
        // A plain function pointer, so the finder is built after the work has opened, not while
        // the table is filled.
        WorkPlayerSupport::AnswerFinder (*finder)();
    };
    const Work works[] = {{"kanji_word_sort_puzzle_1", &KanjiFindFinders::SortPuzzle}};
    for (const auto& [id, makeFinder] : works) {
        SCOPED_TRACE(id);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(id), MissionNumber(1))) << player.Failure();
        // Sixty steps let the first task come on screen before the back buffer is read.
        player.Step(60);
        Platform::Image first = window->Device().ReadBackBuffer();
        first.WritePng((shots / (std::string(id) + "_task1.png")).string());
        // A low floor that tells a drawn screen from a blank one: 2000 of 1920 x 1080 pixels is
        // about 0.1 %.
        EXPECT_GT(TestSupport::DrawnPixels(first), 2000) << "the picture and the cards show";

        // Kept for the wait below, where a root other than this one shows that the first task has
        // been replaced.
        Platform::Node* task = player.TaskRoot();
        const WorkPlayerSupport::AnswerFinder finder = makeFinder();
        // Asserted, since without an answer the wait for task 2 would have nothing to wait for.
        ASSERT_TRUE(finder.answer(player, task, true));
        player.Step(20);
        window->Device().ReadBackBuffer().WritePng((shots / (std::string(id) + "_right.png")).string());
        // Both halves must hold: the count has reached 2 and the root on screen is no longer the
        // answered task's.
        EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 && player.TaskRoot() != task; }, 3000, "task 2 did not come"))
            << player.Failure();
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
