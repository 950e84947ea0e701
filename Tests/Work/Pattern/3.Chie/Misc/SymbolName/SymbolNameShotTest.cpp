// The symbol-name picture and kana screens with two and with three hints, at its start and once answered (the
// "?" gone, the hidden picture shown), written to MYPROJECT_WORK_SHOTS to be looked at.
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
#include "Tests/Work/Pattern/3.Chie/Misc/SymbolName/SymbolNameFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Plays each work at missions 1 and 10 and writes an image before and after the answer. No image
// is compared with anything; the test itself fails only if the window or a mission does not open.
TEST(SymbolNameShot, ThePictureScreenAtStartAndSolved) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    for (auto [work, mission] : {std::pair{"symbol_name_1", 1}, std::pair{"symbol_name_1", 10}, std::pair{"symbol_name_2", 1},
                                 std::pair{"symbol_name_2", 10}}) {
        // Work and mission together give each of the four runs file names of its own.
        const std::string name = std::string(work) + "_m" + std::to_string(mission);
        SCOPED_TRACE(name);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(mission))) << player.Failure();
        player.Step(90);
        window->Device().ReadBackBuffer().WritePng((shots / (name + "_start.png")).string());
        // Made a string so that the text is compared and not the address. The picture work is
        // answered by one tap, the kana work by one tap for each kana.
        if (std::string(work) == "symbol_name_1") {
            Platform::UITestInput::Tap(SymbolNameFinders::ChoiceButton(player.TaskRoot(), true));
        } else {
            // The list is made once, before the first tap, so it is worked out from the untouched
            // screen.
            for (Platform::Node* kana : SymbolNameFinders::KanaTaps(player.TaskRoot(), true)) {
                Platform::UITestInput::Tap(kana);
                // Each tap gets steps of its own, so that the next kana comes after the last one
                // has been taken.
                player.Step(20);
            }
        }
        // Gives the hidden picture time to appear before the second image is read.
        player.Step(60);
        window->Device().ReadBackBuffer().WritePng((shots / (name + "_solved.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
