// The particle word test's result dialog headless at 1920 x 1080, after a played level: a tap on a result
// cell opens it; the frame is written to $MYPROJECT_WORK_SHOTS to be looked at.
#include <functional>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/ResultDialog/WordParticleHeNoToMoKaraMadeResultDialogs.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/ComprehensionTest/Common/ResultDialogShot.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Opens two results in one headless window, first a level whose dialog has one card, then one with
// two. Each shot is given a condition on the opened node, so a dialog of the wrong shape does not
// count as the one expected.
TEST(LevelShotsWordParticleHeNoToMoKaraMade, ATappedResultCellOpensItsDialog) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    // The size is tested before at(0) and [0] are used, so a dialog without cards gives false
    // instead of an exception or a read past the end. Both the picture list and the text must be
    // filled.
    ComprehensionTestSupport::ShootResultDialog(*window, "word_particle_henoto_4", "WordParticleHeNoToMoKaraMadeResultDialog1", [](Platform::Node* node) {
        auto* dialog = node->GetComponent<WordParticleHeNoToMoKaraMade::ResultDialog1>();
        return dialog && dialog->NameTexts().size() == 1 && !dialog->CardPictures().at(0).empty() && !dialog->NameTexts()[0]->text().empty();
    });
    // The second dialog has a name of its own but is found through the same ResultDialog1
    // component. Two name texts tell it from the one-card form.
    ComprehensionTestSupport::ShootResultDialog(*window, "word_particle_henoto_3", "WordParticleHeNoToMoKaraMadeResultDialog2", [](Platform::Node* node) {
        auto* dialog = node->GetComponent<WordParticleHeNoToMoKaraMade::ResultDialog1>();
        return dialog && dialog->NameTexts().size() == 2;
    });
    // Echo was turned off only after the window assert, so a missing window leaves the log setting
    // untouched.
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
