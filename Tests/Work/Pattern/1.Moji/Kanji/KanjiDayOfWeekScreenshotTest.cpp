// Renders the weekday kanji works headless in their host: each work's first task, and the screen after
// the work player has answered it right. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Support/ShotPixels.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCoreFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDayOfWeekFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(KanjiDayOfWeekScreenshot, EachWorksFirstTaskAndItsRightAnswer) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    struct Work {
        int number;
        WorkPlayerSupport::AnswerFinder (*finder)();
    };
    const Work works[] = {{1, &KanjiDayOfWeekFinders::Trace},  {2, &KanjiDayOfWeekFinders::Choice},         {3, &KanjiDayOfWeekFinders::Trace},
                          {4, &KanjiDayOfWeekFinders::Choice}, {5, &KanjiDayOfWeekFinders::Choice},         {14, &KanjiCoreFinders::DragIntoWords},
                          {15, &KanjiCoreFinders::ConnectReadings}, {11, &KanjiCoreFinders::Write},
                          {12, &KanjiCoreFinders::WordChoice},      {13, &KanjiCoreFinders::WordChoice},
                          {16, &KanjiCoreFinders::Write}};
    for (const auto& [number, makeFinder] : works) {
        SCOPED_TRACE(number);
        const std::string id = "kanji_day_of_week_" + std::to_string(number);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(id), MissionNumber(1))) << player.Failure();
        player.Step(60);
        Platform::Image first = window->Device().ReadBackBuffer();
        first.WritePng((shots / ("KanjiDayOfWeek" + std::to_string(number) + "_task1.png")).string());
        EXPECT_GT(TestSupport::DrawnPixels(first), 2000) << "the strip, the word or the field shows";

        Platform::Node* task = player.TaskRoot();
        const WorkPlayerSupport::AnswerFinder finder = makeFinder();
        if (finder.answer) {
            ASSERT_TRUE(finder.answer(player, task, true));
        } else {
            Platform::UITestInput::Tap(finder.right(task));
        }
        player.Step(50);
        window->Device().ReadBackBuffer().WritePng((shots / ("KanjiDayOfWeek" + std::to_string(number) + "_right.png")).string());
        EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 && player.TaskRoot() != task; }, 3000, "task 2 did not come"))
            << player.Failure();
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
