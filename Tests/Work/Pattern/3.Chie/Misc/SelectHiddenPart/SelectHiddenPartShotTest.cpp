// Each hidden-part screen at its start and once answered right (the cover gone, the card in the gap,
// the halves slid together), written to MYPROJECT_WORK_SHOTS to be looked at.
#include <memory>
#include <string>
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
#include "Tests/Work/Pattern/3.Chie/Misc/SelectHiddenPart/SelectHiddenPartFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Plays four hidden-part missions in a headless window and saves two pictures of each, one before
// and one after a right answer. Each shot opens its mission in a fresh player, lets the screen
// settle, writes the start picture, answers through the finder of that screen and steps on before
// writing the second. The steps after the answer differ by screen, so that its closing movement
// can be seen.
TEST(SelectHiddenPartShot, EachScreenAtStartAndSolved) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    struct Shot {
        const char* work;
        int mission;
        WorkPlayerSupport::AnswerFinder (*finder)();
        int solvedFrames;
    };
    for (const Shot& shot : {Shot{"select_hidden_part_1", 1, &SelectHiddenPartFinders::Cover, 70},
                             Shot{"select_hidden_part_1", 8, &SelectHiddenPartFinders::Cover, 70},
                             Shot{"select_hidden_part_2", 1, &SelectHiddenPartFinders::Card, 40},
                             Shot{"select_hidden_part_3", 1, &SelectHiddenPartFinders::Join, 130}}) {
        // The mission is part of the name because the first work is shot twice; without it mission
        // 8 would overwrite the pictures of mission 1.
        const std::string name = std::string(shot.work) + "_m" + std::to_string(shot.mission);
        SCOPED_TRACE(name);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(shot.work), MissionNumber(shot.mission))) << player.Failure();
        player.Step(90);
        window->Device().ReadBackBuffer().WritePng((shots / (name + "_start.png")).string());
        const WorkPlayerSupport::AnswerFinder finder = shot.finder();
        Platform::Node* root = player.TaskRoot();
        // The card finder brings an answer function that makes the drag itself. Cover and Join
        // fill in just the two button searches, so their right button is tapped here.
        if (finder.answer) {
            ASSERT_TRUE(finder.answer(player, root, true));
        } else {
            Platform::UITestInput::Tap(finder.right(root));
        }
        player.Step(shot.solvedFrames);
        window->Device().ReadBackBuffer().WritePng((shots / (name + "_solved.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
