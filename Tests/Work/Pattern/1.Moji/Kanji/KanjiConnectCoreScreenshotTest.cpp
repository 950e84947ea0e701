// Kanji cores 3 and 5 rendered headless at 1920 x 1080 as the device shows them, with one right line
// drawn. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at;
// each shot checks that every panel was drawn inside the screen.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore3/KanjiCore3Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore5/KanjiCore5Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

template <class TCore>
void Shoot(const char* templatePath, const char* file) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreBoard board;
    auto* core = board.Place<TCore>(templatePath);
    board.Await(core->SetupAsync(board.SetupData(), {KanjiWordMasterTable::FindByKanjiWord("花火"), KanjiWordMasterTable::FindByKanjiWord("右手")}));
    // The line from the first kanji word's panel to its partner, as a finger draws it.
    const std::string word = core->m_leftPanels[0]->Text();
    const int partner = core->m_rightPanels[0]->Target().IsSameObject(core->m_leftPanels[0]->Target()) ? 0 : 1;
    board.DragTo(KanaCoreBoard::At(core->m_leftPanels[0]->DragConnectDot()->GetNode()),
                 KanaCoreBoard::At(core->m_rightPanels[static_cast<size_t>(partner)]->DragConnectDot()->GetNode()));
    ASSERT_TRUE(board.UntilFree()) << word;
    board.engine.Step(30);
    const Platform::Image shot = window->Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    for (const auto& panel : core->m_leftPanels) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, panel->GetNode()), 200) << file;
    for (const auto& panel : core->m_rightPanels) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, panel->GetNode()), 200) << file;
}

TEST(KanjiCoreScreenshot, CoreThreeDrawsTheWordsTheReadingsAndARightLine) {
    Shoot<Kanji::KanjiCore::KanjiCore3::KanjiCore3Controller>("Work/Common/KanjiCore3/KanjiCore3", "kanji_core_3.png");
}

TEST(KanjiCoreScreenshot, CoreFiveDrawsThePicturesTheWordsAndARightLine) {
    Shoot<Kanji::KanjiCore::KanjiCore5::KanjiCore5Controller>("Work/Common/KanjiCore5/KanjiCore5", "kanji_core_5.png");
}

}  // namespace
}  // namespace MyProject
