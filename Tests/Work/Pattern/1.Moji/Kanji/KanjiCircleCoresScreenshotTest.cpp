// The circle group's kanji cores rendered headless at 1920 x 1080 as the device shows them, on a task
// and once answered right. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at; each shot checks that what it shows was drawn inside the screen.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore10/KanjiCore10Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore11/KanjiCore11Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore12/KanjiCore12Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore27/KanjiCore27Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore30/KanjiCore30Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// One frame of the board, written and checked: every node listed is drawn around its centre.
void Shoot(KanaCoreBoard& board, Platform::Window& window, const std::string& file, const std::vector<Platform::Node*>& shown) {
    // The step comes before the read-back so that the back buffer holds a frame drawn after the
    // last change to the board.
    board.engine.Step();
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    // EXPECT keeps the loop going, so one run reports each item that is missing. The item number
    // is the position in the caller's list: where a test lists the picture and the word first,
    // item 2 is the first button.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, shown[i]), 200) << file << " item " << i;
}

// Every choice screen taps its right answer the same way once set up.
void TapKanji(KanaCoreBoard& board, const std::vector<ClickableCharacterText*>& buttons, const std::string& kanji,
              std::vector<Platform::Node*>& shown, bool answered) {
    // Every button goes into `shown` on both passes, so the shot also checks the ones that were
    // not tapped. Texts are compared whole, so `kanji` has to be exactly what a button shows; with
    // no match nothing is tapped.
    for (ClickableCharacterText* b : buttons) {
        shown.push_back(b->GetNode());
        if (answered && b->Text()->text() == kanji) board.TapNode(b->GetNode());
    }
    // Gives the reaction to the tap 30 steps to reach the screen; Shoot adds one more before it
    // reads the frame.
    if (answered) board.engine.Step(30);
}

TEST(KanjiCircleCoresScreenshot, CoreTenDrawsThePictureTheWordAndThreeKanjiButtons) {
    // Each pass builds its own window and board, so the answered picture does not start from the
    // state of the unanswered one.
    for (bool answered : {false, true}) {
        // Declared before the board, so it is destroyed after it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        // ASSERT leaves the test here when there is no window, before `*window` is dereferenced
        // below.
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<Kanji::KanjiCore::KanjiCore10::KanjiCore10Controller>("Work/Common/KanjiCore10/KanjiCore10");
        // The row is dereferenced at once, so the word used here must exist in the kanji word
        // table.
        board.Await(core->SetupAsync(board.SetupData(), "火", {"水", "木", "土"}, *KanjiWordMasterTable::FindByKanjiWord("花火")));
        // Of 花火, text 0 is 花. Text 1 is the 火 behind the circle, whose text is disabled until the
        // answer, so it could not be expected in the unanswered shot.
        std::vector<Platform::Node*> shown{board.task->Find("Picture/ScaleBase/Sprite"), core->m_kanjiRubyWordText->Texts()[0]->GetNode()};
        TapKanji(board, core->Buttons(), "火", shown, answered);
        Shoot(board, *window, answered ? "kanji_core_10_right.png" : "kanji_core_10.png", shown);
    }
}

TEST(KanjiCircleCoresScreenshot, CoreThirtyDrawsThePictureTheWordAndAColumnOfColouredButtons) {
    // 山 is the kanji tapped below and 火山 the word; the three kanji that follow are other choices.
    const WorkKanjiMissionMaster row(1, {"山"}, {"火山"}, {"川", "田", "石"}, {});
    for (bool answered : {false, true}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<Kanji::KanjiCore::KanjiCore30::KanjiCore30Controller>("Work/Common/KanjiCore30/KanjiCore30");
        board.Await(core->SetupAsync(board.SetupData(), row));
        // Text 0 is the 火 of 火山, not the 山 that the task asks for.
        std::vector<Platform::Node*> shown{board.task->Find("Picture/ScaleBase/Sprite"), core->m_kanjiRubyWordText->Texts()[0]->GetNode()};
        TapKanji(board, core->Buttons(), "山", shown, answered);
        Shoot(board, *window, answered ? "kanji_core_30_right.png" : "kanji_core_30.png", shown);
    }
}

TEST(KanjiCircleCoresScreenshot, CoreElevenDrawsTheGridWithOneDifferentKanjiFound) {
    for (bool found : {false, true}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<Kanji::KanjiCore::KanjiCore11::KanjiCore11Controller>("Work/Common/KanjiCore11/KanjiCore11");
        // A count of 2 leaves one 本 still to be found after the single tap below, so the shot
        // shows a task that is still open.
        board.Await(core->SetupAsync(board.SetupData(), "木", "本", 2));
        std::vector<Platform::Node*> shown;
        // The whole grid is listed, both kanji alike, so a cell drawn off the screen fails under
        // its own index.
        for (ClickableCharacterText* b : core->Buttons()) shown.push_back(b->GetNode());
        if (found) {
            // CorrectCells holds indexes into Buttons, which is why the tap goes through both
            // lists. TapKanji does not fit here, since the same text stands in more than one cell.
            board.TapNode(core->Buttons()[static_cast<size_t>(core->CorrectCells()[0])]->GetNode());
            board.engine.Step(30);
        }
        Shoot(board, *window, found ? "kanji_core_11_found.png" : "kanji_core_11.png", shown);
    }
}

TEST(KanjiCircleCoresScreenshot, CoreTwelveDrawsTheSampleAndFiveButtonsWithOneRightKanjiFound) {
    for (bool found : {false, true}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<Kanji::KanjiCore::KanjiCore12::KanjiCore12Controller>("Work/Common/KanjiCore12/KanjiCore12");
        board.Await(core->SetupAsync(board.SetupData(), "木", {"林", "森"}, {"川", "山", "田", "石"}));
        // The sample is item 0 here, so the buttons start at item 1.
        std::vector<Platform::Node*> shown{core->m_sampleKanjiButton->GetNode()};
        // `found` alone decides whether a tap happens, as TapKanji tests it before it compares
        // texts. 林 is one of two right kanji, so 森 stays unfound in the second shot.
        TapKanji(board, core->Buttons(), found ? "林" : "", shown, found);
        Shoot(board, *window, found ? "kanji_core_12_found.png" : "kanji_core_12.png", shown);
    }
}

TEST(KanjiCircleCoresScreenshot, CoreTwentySevenDrawsThePictureTheWordWithItsRedKanjiAndAColumnOfReadings) {
    // The listed readings hold ひ but not び, the reading 火 has in 花火 (はなび).
    const WorkKanjiMissionMaster row(1, {"火"}, {"花火"}, {"ひ", "か", "ほ"}, {});
    for (bool answered : {false, true}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<Kanji::KanjiCore::KanjiCore27::KanjiCore27Controller>("Work/Common/KanjiCore27/KanjiCore27");
        board.Await(core->SetupAsync(board.SetupData(), row));
        // Text 1 is the 火 of 花火, the kanji whose reading is asked.
        std::vector<Platform::Node*> shown{board.task->Find("Picture/ScaleBase/Sprite"), core->m_kanjiRubyWordText->Texts()[1]->GetNode()};
        // び and ひ are different strings, so the listed ひ is not tapped by mistake.
        TapKanji(board, core->Buttons(), "び", shown, answered);
        Shoot(board, *window, answered ? "kanji_core_27_right.png" : "kanji_core_27.png", shown);
    }
}

}  // namespace
}  // namespace MyProject
