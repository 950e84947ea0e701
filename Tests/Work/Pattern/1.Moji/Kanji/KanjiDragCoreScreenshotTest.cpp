// The kanji cores of the drag group rendered headless at 1920 x 1080 as the device shows them. The frames are
// written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at; each shot checks that
// its pictures, words and cards were drawn inside the screen.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore25/KanjiCore25Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore26/KanjiCore26Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore28/KanjiCore28Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore7/KanjiCore7Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore8/KanjiCore8Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore25::KanjiCore25Controller;
using Kanji::KanjiCore::KanjiCore26::KanjiCore26Controller;
using Kanji::KanjiCore::KanjiCore28::KanjiCore28Controller;
using Kanji::KanjiCore::KanjiCore7::KanjiCore7Controller;
using Kanji::KanjiCore::KanjiCore8::KanjiCore8Controller;
using KanaCoreTest::KanaCoreBoard;

// The frame as the device shows it once the board has stepped, written to file.
Platform::Image Shoot(Platform::Window& window, KanaCoreBoard& board, const std::filesystem::path& file) {
    // Steps once more before the read, so that what the set-up or a drag last changed is in the
    // frame. A caller therefore calls this after its own waiting steps and before it checks
    // anything.
    board.engine.Step();
    Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng(file.string());
    return shot;
}

// Two shots: four words with four different kanji as set up, then two words that share 火, with one
// card already dropped. The number of words sets both the choices asked of the core and the slots
// checked, 4 and then 2.
TEST(KanjiDragCoreScreenshot, CoreSevenDrawsEveryPictureWordAndCard) {
    struct Shot {
        const char* file;
        std::vector<std::string> kanjis;
        std::vector<std::string> words;
        bool placeOne;
    };
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    for (const Shot& s : {Shot{"kanji_core_7_four.png", {"月", "火", "水", "木"}, {"月よう日", "火山", "水よう日", "ぞう木林"}, false},
                          Shot{"kanji_core_7_two_placed.png", {"火", "火"}, {"花火", "火山"}, true}}) {
        // Each shot gets a window and board of its own, so a placed card can't carry over to the
        // next. The window is declared before the board, so the board is destroyed first, while
        // the window still exists.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        // A null window ends the whole test here, before Shoot dereferences it.
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<KanjiCore7Controller>("Work/Common/KanjiCore7/KanjiCore7");
        const int choices = static_cast<int>(s.words.size());
        board.Await(core->SetupAsync(board.SetupData(), s.kanjis, s.words, choices));
        if (s.placeOne) {
            // The cards need not lie in slot order, so the one for slot 0 is searched for. With 火
            // in both words the kanji alone doesn't tell the cards apart; the core's own mapping
            // does. One card must belong to slot 0, since that match is what ends the loop.
            int card = 0;
            while (core->SlotOfCard(card) != 0) ++card;
            board.DragTo(KanaCoreBoard::At(core->m_draggableKanjiRubyCards[static_cast<size_t>(card)]->GetNode()),
                         KanaCoreBoard::At(core->m_dropComponents[0]->GetNode()));
            // Lets the drop play out, so the shot shows the card at rest and not on its way.
            board.engine.Step(DragTest::FramesOf(1.0f));
        }
        // The picture is written before the checks run, so a shot that fails them can still be
        // looked at.
        const Platform::Image shot = Shoot(*window, board, folder / s.file);
        for (int i = 0; i < choices; ++i) {
            // Picture and card are held to the same bound of 200, the words below to 100. The card
            // is found through its own node, not through its slot.
            const std::vector<Platform::Node*> shown{core->m_spriteButtons[static_cast<size_t>(i)]->SpriteRenderer()->GetNode(),
                                                     core->m_draggableKanjiRubyCards[static_cast<size_t>(i)]->GetNode()};
            for (Platform::Node* node : shown) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, node), 200) << s.file << " slot " << i;
            for (Platform::TextMesh* text : core->WordTexts()[static_cast<size_t>(i)]) {
                // An inactive text isn't rendered, so asking for drawn pixels around it would fail
                // the shot wrongly.
                if (!text->GetNode()->ActiveSelf()) continue;
                EXPECT_GT(KanaCoreBoard::DrawnAround(shot, text->GetNode()), 100) << s.file << " word " << i;
            }
        }
    }
}

// 火 is read か in 火山 and び in 花火, so one kanji gives two readings to join. The first shot shows the
// board untouched, the second with one picture joined to its reading.
TEST(KanjiDragCoreScreenshot, CoreTwentyEightDrawsBothWordsTheirRedKanjiAndBothReadings) {
    struct Shot {
        const char* file;
        bool joinOne;
    };
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    for (const Shot& s : {Shot{"kanji_core_28.png", false}, Shot{"kanji_core_28_one_joined.png", true}}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<KanjiCore28Controller>("Work/Common/KanjiCore28/KanjiCore28");
        board.Await(core->SetupAsync(board.SetupData(), {"火"}, {"火山", "花火"}, 2));
        if (s.joinOne) {
            // Which word the first left panel holds is read from the panel, not taken from the
            // order passed to the set-up.
            const auto& picture = *core->m_leftPanels[0].Get();
            const std::string reading = picture.Word()->KanjiWord() == "火山" ? "か" : "び";
            // Two readings are on show, so if the first right panel isn't the match the second is.
            // With 花火 on the left the reading is び; if right panel 0 shows か, panel 1 is taken.
            const int panel = core->m_rightPanels[0]->Text() == reading ? 0 : 1;
            board.DragTo(KanaCoreBoard::At(picture.DragConnectDot()->GetNode()),
                         KanaCoreBoard::At(core->m_rightPanels[static_cast<size_t>(panel)]->DragConnectDot()->GetNode()));
            board.engine.Step(DragTest::FramesOf(1.0f));
        }
        const Platform::Image shot = Shoot(*window, board, folder / s.file);
        // The index walks both columns separately: left panel i and right panel i need not belong
        // together.
        for (size_t i = 0; i < 2; ++i) {
            const auto& picture = *core->m_leftPanels[i].Get();
            EXPECT_GT(KanaCoreBoard::DrawnAround(shot, picture.GetNode()->Find("Sprite")), 200) << s.file << " picture " << i;
            EXPECT_GT(KanaCoreBoard::DrawnAround(shot, picture.TargetText()->GetNode()), 100) << s.file << " red kanji " << i;
            EXPECT_GT(KanaCoreBoard::DrawnAround(shot, core->m_rightPanels[i]->GetNode()), 100) << s.file << " reading " << i;
        }
    }
}

// The word is 日よう日, with 日 at places 0 and 3 as the gaps and the kana at 1 and 2 left standing.
// One shot has both gaps empty, the other has the first filled.
TEST(KanjiDragCoreScreenshot, CoreEightDrawsThePictureTheWordWithItsGapsAndTheCards) {
    struct Shot {
        const char* file;
        bool placeOne;
    };
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    for (const Shot& s : {Shot{"kanji_core_8.png", false}, Shot{"kanji_core_8_one_placed.png", true}}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<KanjiCore8Controller>("Work/Common/KanjiCore8/KanjiCore8");
        // Both lookups are dereferenced at once, so the word table must hold 日よう日 and 月よう日.
        const KanjiWordMaster& word = *KanjiWordMasterTable::FindByKanjiWord("日よう日");
        const KanjiWordMaster& other = *KanjiWordMasterTable::FindByKanjiWord("月よう日");
        const std::vector<KanjiRubyData>& pieces = word.KanjiRubyDatas();
        // The cards are given as the piece for gap 3, a wrong 月 and the piece for gap 0. The two 日
        // are separate pieces of the word, so the card for the first gap is the last one, index 2,
        // which the drag below picks up.
        board.Await(core->SetupAsync(board.SetupData(), word, {pieces[3], other.KanjiRubyDatas()[0], pieces[0]}, {0, 3}));
        if (s.placeOne) {
            board.DragTo(KanaCoreBoard::At(core->Cards()[2]->GetNode()), KanaCoreBoard::At(core->Drops()[0]->GetNode()));
            board.engine.Step(DragTest::FramesOf(1.0f));
        }
        const Platform::Image shot = Shoot(*window, board, folder / s.file);
        EXPECT_GT(KanaCoreBoard::DrawnAround(shot, core->m_spriteButton->SpriteRenderer()->GetNode()), 200) << s.file;
        // Only the kana places are checked as text, as places 0 and 3 are gaps.
        for (size_t k : {1u, 2u}) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, core->Texts()[k]->GetNode()), 100) << s.file << " text " << k;
        for (DraggableKanjiRubyCard* card : core->Cards()) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, card->GetNode()), 100) << s.file;
    }
}

// All three words contain 日, the kanji handed to the set-up. Nothing is dragged or tapped, so one
// shot is enough.
TEST(KanjiDragCoreScreenshot, CoreTwentyFiveDrawsTheScreenForItsThreeWordsAlone) {
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreBoard board;
    auto* core = board.Place<KanjiCore25Controller>("Work/Common/KanjiCore25/KanjiCore25");
    board.Await(core->SetupAsync(board.SetupData(), "日", {"月よう日", "日の出", "夕日"}));
    const Platform::Image shot = Shoot(*window, board, folder / "kanji_core_25_three.png");
    // The core holds several controllers; for three words the pictures and cards are looked for on
    // the one at index 1.
    const KanjiCore7Controller& shown = *core->m_controllers[1].Get();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GT(KanaCoreBoard::DrawnAround(shot, shown.m_spriteButtons[i]->SpriteRenderer()->GetNode()), 200) << "picture " << i;
        EXPECT_GT(KanaCoreBoard::DrawnAround(shot, shown.m_draggableKanjiRubyCards[i]->GetNode()), 100) << "card " << i;
    }
}

// Two missions, 月 in 月見 and 日 in 日の出, shot before and after one right tap.
TEST(KanjiDragCoreScreenshot, CoreTwentySixDrawsBothPicturesAndBothRowsOfCharacterButtons) {
    struct Shot {
        const char* file;
        bool answered;
    };
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    for (const Shot& s : {Shot{"kanji_core_26.png", false}, Shot{"kanji_core_26_answered.png", true}}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<KanjiCore26Controller>("Work/Common/KanjiCore26/KanjiCore26");
        board.Await(core->SetupAsync(board.SetupData(), {WorkKanjiMissionData("月", "月見"), WorkKanjiMissionData("日", "日の出")}));
        if (s.answered) {
            // The core says which picture is asked for, and then which button in that picture's
            // row holds the kanji. The second index counts within the row of the first, so the two
            // must be used together.
            const int target = core->TargetIndex();
            board.TapNode(core->Buttons(target)[static_cast<size_t>(core->TargetKanjiIndex(target))]->GetNode());
            board.engine.Step(DragTest::FramesOf(1.5f));
        }
        const Platform::Image shot = Shoot(*window, board, folder / s.file);
        // Both pictures and both rows are checked in the answered shot too, so a right tap must
        // leave all of them drawn.
        for (int i = 0; i < 2; ++i) {
            EXPECT_GT(KanaCoreBoard::DrawnAround(shot, core->m_spriteButtons[static_cast<size_t>(i)]->SpriteRenderer()->GetNode()), 200) << s.file;
            for (KanjiRubyButton* button : core->Buttons(i)) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, button->GetNode()), 100) << s.file;
        }
    }
}

}  // namespace
}  // namespace MyProject
