// The kanji connect core's two screens rendered headless at 1920 x 1080 as the device shows them, with one right line
// drawn. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at;
// each shot checks that every panel was drawn inside the screen.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectCoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

void Shoot(const char* templatePath, const char* file) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreBoard board;
    auto* core = board.Place<Kanji::KanjiCore::KanjiConnectCoreController>(templatePath);
    board.Await(core->SetupAsync(board.SetupData(), {KanjiWordMasterTable::FindByKanjiWord("花火"), KanjiWordMasterTable::FindByKanjiWord("右手")}));
    // The line from the first kanji word's panel to its partner, as a finger draws it.
    const std::vector<Particle3::PanelBase*> left = core->LeftPanels();
    const std::string word = left[0]->Text();
    const int partner = core->m_rightPanels[0]->Target().IsSameObject(left[0]->Target()) ? 0 : 1;
    board.DragTo(KanaCoreBoard::At(left[0]->DragConnectDot()->GetNode()),
                 KanaCoreBoard::At(core->m_rightPanels[static_cast<size_t>(partner)]->DragConnectDot()->GetNode()));
    ASSERT_TRUE(board.UntilFree()) << word;
    board.engine.Step(30);
    const Platform::Image shot = window->Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    for (const auto* panel : left) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, panel->GetNode()), 200) << file;
    for (const auto& panel : core->m_rightPanels) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, panel->GetNode()), 200) << file;
}

TEST(KanjiConnectCoreScreenshot, TheReadingScreenDrawsTheWordsTheReadingsAndARightLine) {
    Shoot("Work/Common/KanjiConnect/KanjiConnectReading", "kanji_connect_reading.png");
}

TEST(KanjiConnectCoreScreenshot, ThePictureScreenDrawsThePicturesTheWordsAndARightLine) {
    Shoot("Work/Common/KanjiConnect/KanjiConnectPicture", "kanji_connect_picture.png");
}

}  // namespace
}  // namespace MyProject
