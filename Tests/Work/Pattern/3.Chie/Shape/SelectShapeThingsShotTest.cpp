// The works that show a thing of a shape (naming its shape, joining it to its shape by a line) show a
// picture of a thing on every task, stars and hearts too, never a plain shape in its place; played
// headless at 1920 x 1080, each task written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be
// looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// The things the task shows: pictures of the shape table's named rows (named_<catalogue id>).
int ThingsShown(Platform::Node* task) {
    int things = 0;
    for (Platform::SpriteRenderer* renderer : task->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        if (renderer->Enabled() && renderer->sprite() && renderer->sprite()->Name().starts_with("named_")) ++things;
    return things;
}

TEST(SelectShapeThingsShot, EveryTaskShowsAThingOfItsShape) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (const char* workId : {"select_shape_1", "select_shape_4"})
        for (const int mission : {1, 10}) {
            SCOPED_TRACE(std::string(workId) + " mission " + std::to_string(mission));
            std::string sceneName;
            for (const ShippedWork& shipped : ShippedWorks())
                if (shipped.workId == workId) sceneName = shipped.sceneName;
            ASSERT_FALSE(sceneName.empty()) << "not a menu work";
            // Its row is the pattern its missions play.
            const PlayableWork work = PlayableWorkOf(workId, sceneName, workId);
            ASSERT_NE(work.finder, nullptr) << work.unanswered;
            WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
            WorkPlayerSupport::PlayOptions options;
            options.sceneName = work.sceneName;
            ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission), options)) << player.Failure();
            for (int task = 1; task <= 5; ++task) {
                player.Step(90);
                ASSERT_NE(player.TaskRoot(), nullptr);
                EXPECT_GE(ThingsShown(player.TaskRoot()), 1) << "task " << task << " shows no thing";
                window->Device().ReadBackBuffer().WritePng(
                    (TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_" + std::to_string(mission) + "_" + std::to_string(task) + ".png"))
                        .string());
                ASSERT_TRUE(player.PlayTask(work.finder(), 0)) << player.Failure();
            }
        }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
