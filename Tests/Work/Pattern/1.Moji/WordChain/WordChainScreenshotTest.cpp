// The word chain and word finding works headless in their host at 1920 x 1080, the first and the last
// mission's first task after its play-in: every picture, card and cell inside the 19.2 x 10.8 work
// area. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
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
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(WordChainScreenshot, TheFirstAndLastMissionsFitTheWorkArea) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission] : {std::tuple{"sentence_shiritori_1", 1}, std::tuple{"sentence_shiritori_1", 10}, std::tuple{"shiritori", 1},
                                   std::tuple{"shiritori", 10}, std::tuple{"sentence_verb_find_1", 1}, std::tuple{"sentence_verb_find_1", 10},
                                   std::tuple{"verb_sort_puzzle_1", 1}, std::tuple{"verb_sort_puzzle_1", 10}}) {
        const std::string name = std::string(workId) + "_" + std::to_string(mission);
        SCOPED_TRACE(name);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        player.Step(120);
        Platform::Node* task = player.TaskRoot();
        ASSERT_NE(task, nullptr);
        TestSupport::ExpectPicturesInsideWorkArea(task);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
