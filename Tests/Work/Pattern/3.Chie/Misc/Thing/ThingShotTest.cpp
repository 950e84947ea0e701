// The thing works headless in their host at 1920 x 1080: each screen after its play-in and again once
// answered right (the line from the picture to its own name, the checkmark on the thing of the kind on its description, the hidden thing's card on the shown one); the frames are written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomHiddenName1/WisdomHiddenName1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectName1/WisdomSelectName1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectThing1/WisdomSelectThing1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectThing2/WisdomSelectThing2Controller.h"

namespace MyProject {
namespace {

// Walks seven missions of four works through one window, writing a frame before and after the
// right answer. The assertions cover only the window and the opening of each mission; how the
// screens look is judged from the images.
TEST(ThingShot, EachScreenAtStartAndSolved) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    // Checked before the echo is turned off, so a failure here leaves the log as it was.
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (const auto& [workId, mission] : {std::pair{std::string("wisdom_select_name_1"), 1}, std::pair{std::string("wisdom_select_name_1"), 10},
                                          std::pair{std::string("wisdom_select_thing_1"), 1}, std::pair{std::string("wisdom_select_thing_1"), 10},
                                          std::pair{std::string("wisdom_select_thing_2"), 1}, std::pair{std::string("wisdom_hidden_name_1"), 1},
                                          std::pair{std::string("wisdom_hidden_name_1"), 10}}) {
        // Names the images and the trace alike: mission 10 of the first work gives
        // wisdom_select_name_1_10_start.png and wisdom_select_name_1_10_solved.png.
        const std::string shot = workId + "_" + std::to_string(mission);
        SCOPED_TRACE(shot);
        // A new player for each mission, so no state carries over from the one before; the window
        // is shared.
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        player.Step(90);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        // Read back before any input, so this frame shows the untouched task.
        window->Device().ReadBackBuffer().WritePng((folder / (shot + "_start.png")).string());
        Platform::Node* root = player.TaskRoot();
        // The controller found on the task root decides which gesture solves it, so a further
        // mission of these four works needs only a new pair in the list above.
        if (auto* name = root->GetComponent<WisdomSelectName1::WisdomSelectName1Controller>()) {
            // Either panel may hold the picture's name, so the text on each is compared with
            // CorrectText() and the line is drawn from the picture's dot to the dot of the panel
            // that matches.
            for (const char* panel : {"Core/TextPanel1", "Core/TextPanel2"})
                if (root->Find(std::string(panel) + "/Body/Text")->GetComponent<Platform::TextMesh>()->text() == name->CorrectText())
                    Platform::UITestInput::DragTo(root->Find("Core/SpritePanel1/Dot"), root->Find(std::string(panel) + "/Dot"), 10);
        } else if (auto* thing = root->GetComponent<WisdomSelectThing1::WisdomSelectThing1Controller>()) {
            // Choices and buttons share an index, so the position of the correct choice gives the
            // button to tap.
            for (size_t i = 0; i < thing->Choices().size(); ++i)
                if (thing->Choices()[i] == thing->Correct()) Platform::UITestInput::Tap(thing->Buttons()[i]->GetNode());
        } else if (auto* kind = root->GetComponent<WisdomSelectThing2::WisdomSelectThing2Controller>()) {
            // The same index pairing, here between the offered kinds and the text buttons.
            for (size_t i = 0; i < kind->Offered().size(); ++i)
                if (kind->Offered()[i] == kind->Correct()) Platform::UITestInput::Tap(kind->m_textButtons[i]->GetNode());
        } else if (auto* hidden = root->GetComponent<WisdomHiddenName1::WisdomHiddenName1Controller>()) {
            // The card whose picture is the pair's correct one is dragged to the drop node inside
            // the shown picture.
            for (size_t i = 0; i < hidden->CardPictures().size(); ++i)
                if (hidden->CardPictures()[i] == hidden->Pair().correct)
                    Platform::UITestInput::DragTo(hidden->m_commonSpriteCards[i]->GetNode(), root->Find("Shown/Drop"), 10);
        }
        // Gives the response to the answer time to play before the second frame is taken.
        player.Step(40);
        window->Device().ReadBackBuffer().WritePng((folder / (shot + "_solved.png")).string());
    }
    // Restores the echo for the tests that run after this one in the same process.
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
