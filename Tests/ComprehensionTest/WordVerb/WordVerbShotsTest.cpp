// The verb word test's result dialog headless at 1920 x 1080 after a played level; the frame is written to
// $MYPROJECT_WORK_SHOTS to be looked at.
#include <memory>
#include <gtest/gtest.h>
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/ResultDialog/WordVerbResultDialog1.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/ComprehensionTest/Common/ResultDialogShot.h"

namespace MyProject {
namespace {

TEST(LevelShotsWordVerb, ATappedResultCellOpensTheDialogOfThePictures) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    ComprehensionTestSupport::ShootResultDialog(*window, "word_verb_1", "WordVerbResultDialog1", [](Platform::Node* node) {
        auto* dialog = node->GetComponent<WordVerb::ResultDialog1>();
        return dialog && !dialog->NameTexts().empty();
    });
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
