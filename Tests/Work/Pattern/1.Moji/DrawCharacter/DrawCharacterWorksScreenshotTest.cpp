// Renders a handwriting work headless in its host while the work player writes on it: a wrong
// character and the sheet cleared for one more try over the model, then the right character and its
// feedback; and a writing in the wrong stroke order, the stroke-order lesson it opens and its tracing.
// MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterOrder/Scripts/DrawCharacterOrderController.h"

namespace MyProject {
namespace {

// Stroke points that show the black brush, out of all the points of the strokes.
int InkedPoints(const Platform::Image& image, const std::vector<std::vector<glm::vec2>>& strokes) {
    int inked = 0;
    for (const auto& stroke : strokes)
        for (const glm::vec2& p : stroke) {
            // Screen points serve as pixel positions, with their fractions cut off, so the image
            // must be of the same screen the strokes were laid out for.
            const Platform::Color32 c = image.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
            // All three channels must be dark: a grey of 69 counts as ink, while a strong colour
            // with one bright channel does not.
            if (c.r < 70 && c.g < 70 && c.b < 70) ++inked;
        }
    return inked;
}

int PointCount(const std::vector<std::vector<glm::vec2>>& strokes) {
    int count = 0;
    for (const auto& stroke : strokes) count += static_cast<int>(stroke.size());
    return count;
}

TEST(DrawCharacterWorksScreenshot, AWrongCharacterClearsTheSheetAndTheRightOneFillsTheName) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    {
        // The player lives in this inner block so that it is gone before the log echo is switched
        // on again.
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("draw_character_fill_hiragana_1"), MissionNumber(1))) << player.Failure();
        player.Step(60);
        const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        Platform::Node* task = player.TaskRoot();
        auto* canvas = task->GetComponentInChildren<DrawCharacterComponent>();
        window->Device().ReadBackBuffer().WritePng((shots / "DrawCharacterFill_task1.png").string());

        const std::string wrong = DrawCharacterWorks::WrongCharacter(task);
        const auto wrongStrokes = DrawCharacterWorks::StrokesOnSheet(task, wrong);
        // Without strokes, the check for zero ink after the clearing would pass by itself.
        ASSERT_FALSE(wrongStrokes.empty()) << wrong;
        player.DrawStrokes(wrongStrokes);
        Platform::Image drawn = window->Device().ReadBackBuffer();
        drawn.WritePng((shots / "DrawCharacterFill_wrong_drawn.png").string());
        // Up to a fifth of the points may miss the black. The product is taken before the
        // whole-number division: 50 points give 40, so at least 41 must be inked.
        EXPECT_GT(InkedPoints(drawn, wrongStrokes), PointCount(wrongStrokes) * 8 / 10) << "the brush follows the finger";

        Platform::UITestInput::Tap(task->Find("Core/DrawCharacter/Root/CompleteButton"));
        // The retry state alone is not enough: while the tap blocker is up, the screen is not yet
        // ready for the next writing and its tap.
        ASSERT_TRUE(player.Engine().RunUntil([&] { return canvas->IsRetry() && !TapBlocker::IsBlock(); }, 2000));
        player.Step(40);
        Platform::Image retry = window->Device().ReadBackBuffer();
        retry.WritePng((shots / "DrawCharacterFill_retry.png").string());
        // Looks at the very points that were inked before. The model shown for the retry must not
        // be dark there either, or it would count as leftover ink.
        EXPECT_EQ(InkedPoints(retry, wrongStrokes), 0) << "the sheet is cleared for one more try";

        ASSERT_TRUE(DrawCharacterWorks::Write(player, task, DrawCharacterWorks::AskedCharacter(task)));
        // Fetched before the answer has taken effect; the wait below then polls this same node
        // until it becomes active.
        Platform::Node* fullName = task->Find("Core/Name/CorrectName");
        ASSERT_TRUE(player.Engine().RunUntil([&] { return fullName->ActiveSelf(); }, 600)) << "the right character fills the name";
        player.Step(20);
        window->Device().ReadBackBuffer().WritePng((shots / "DrawCharacterFill_right.png").string());
    }
    Platform::Log::SetEcho(true);
}

TEST(DrawCharacterWorksScreenshot, AWrongStrokeOrderOpensTheLessonWhichThePlayerTracesToTheNextTask) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("draw_hiragana_1"), MissionNumber(1))) << player.Failure();
        player.Step(60);
        const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        Platform::Node* task = player.TaskRoot();
        auto* canvas = task->GetComponentInChildren<DrawCharacterComponent>();
        // The rest of the test writes this one kana, so it ends here if the mission opens with
        // another.
        ASSERT_EQ(DrawCharacterWorks::AskedCharacter(task), "あ");

        const auto strokes = DrawCharacterWorks::StrokesOnSheet(task, "あ");
        // Only the order of the strokes is turned round; each is still drawn in its own direction.
        // This needs a character of several strokes, and あ has three, written here as third,
        // second, first.
        player.DrawStrokes({strokes.rbegin(), strokes.rend()});
        Platform::UITestInput::Tap(canvas->GetNode()->Find("Root/CompleteButton"));
        DrawCharacterOrderController* lesson = nullptr;
        // The lesson does not exist until the writing has been judged, so every poll searches for
        // it afresh and stores what it finds. When the wait succeeds, the pointer is set and taps
        // are free again.
        ASSERT_TRUE(player.WaitUntil(
            [&] { return (lesson = canvas->GetNode()->GetComponentInChildren<DrawCharacterOrderController>()) && !TapBlocker::IsBlock(); }, 2000,
            "no lesson"));
        player.Step(30);
        window->Device().ReadBackBuffer().WritePng((shots / "DrawHiragana_lesson.png").string());

        auto* field = lesson->GetNode()->GetComponentInChildren<SplineGroup::SplineGroupRenderer>();
        // The same camera that StrokesOnSheet projects through, so the tracing lands on the canvas
        // as the writing did.
        Platform::Camera* camera = canvas->GetPaintCharacterComponent()->GetPaintManager()->WorkCamera();
        ASSERT_TRUE(field && camera);
        player.TraceStrokes(*field, *camera);
        player.Step(10);
        window->Device().ReadBackBuffer().WritePng((shots / "DrawHiragana_lesson_traced.png").string());
        // Waits for the number and the new root together, so that a counter that moves ahead of
        // the scene does not end it early. The old task is only compared by address, never read,
        // as it may be gone by then.
        EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 && player.TaskRoot() != task; }, 3000, "task 2 did not come"))
            << player.Failure();
        // Writing in the wrong order leads to the lesson, but must not be counted against the
        // player.
        EXPECT_EQ(player.MissCount(), 0) << "the lesson is no miss";
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
