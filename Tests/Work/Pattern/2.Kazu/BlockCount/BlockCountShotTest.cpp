// The block-heap and colour-erasing works as the host scene shows them, 1920 x 1080 headless, on the last
// mission (the largest heaps and grids): the task, then the screen after a right answer. Every picture
// and text stays in the work area under the header. The frames go to $MYPROJECT_WORK_SHOTS (else the
// test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/BlockCount/BlockCountFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// The host's work area in world units.
constexpr float kLeft = -9.2f, kRight = 9.2f, kBottom = -4.2f, kTop = 4.3f;

void ExpectInWorkArea(Platform::Node* task, const std::string& when) {
    for (auto* renderer : task->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
        if (!renderer->sprite() || renderer->color().a <= 0.0f) continue;
        const glm::vec3 at = renderer->GetNode()->Position();
        EXPECT_TRUE(at.x > kLeft && at.x < kRight && at.y > kBottom && at.y < kTop) << when << ": " << renderer->GetNode()->Name() << " at " << at.x << ", " << at.y;
    }
}

struct Shot {
    const char* workId;
    WorkPlayerSupport::AnswerFinder (*finder)();
    int afterFrames;
};

TEST(BlockCountShot, TheLastMissionBeforeAndAfterARightAnswer) {
    Platform::Log::SetEcho(false);
    for (const Shot& shot : {Shot{"block_count_1", &BlockCountFinders::CountHeap, 60 * 8}, Shot{"erase_color_1", &BlockCountFinders::EraseColour, 60 * 4}}) {
        SCOPED_TRACE(shot.workId);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(shot.workId), MissionNumber(10))) << player.Failure();
        player.Step(150);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (std::string(shot.workId) + "_task.png")).string());
        Platform::Node* task = player.TaskRoot();
        ASSERT_TRUE(task);
        ExpectInWorkArea(task, "the task");
        const WorkPlayerSupport::AnswerFinder finder = shot.finder();
        if (finder.answer) {
            ASSERT_TRUE(finder.answer(player, task, true));
        } else {
            Platform::Node* right = finder.right(task);
            ASSERT_TRUE(right);
            Platform::UITestInput::Tap(right);
        }
        player.Step(shot.afterFrames);
        window->Device().ReadBackBuffer().WritePng((folder / (std::string(shot.workId) + "_right.png")).string());
        if (player.TaskRoot() == task) ExpectInWorkArea(task, "after the right answer");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
