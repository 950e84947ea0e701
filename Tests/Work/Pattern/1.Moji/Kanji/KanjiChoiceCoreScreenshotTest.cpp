// The choice cores rendered headless at 1920 x 1080 as the device shows them, on a task and once
// answered right. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be
// looked at; each shot checks that the parts the child reads and taps were drawn inside the screen.
#include <algorithm>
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
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiChoiceCoreBoard.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore13/KanjiCore13Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore4/KanjiCore4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore6/KanjiCore6Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPick.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPickCoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

using KanjiChoiceCoreTest::Word;

// Writes the frame and checks that every node was drawn on.
void Shoot(KanaCoreBoard& board, Platform::Window& window, const std::string& file, const std::vector<const Platform::Node*>& shown) {
    // Steps once before reading back, so that the picture includes whatever the caller changed
    // last.
    board.engine.Step();
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    // A failure names the file and the item's index, which follows the order in which the caller
    // filled `shown`. The picture is already written by then, so it can be looked at even when
    // this check fails.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, shown[i]), 200) << file << " item " << i;
}

TEST(KanjiChoiceCoreScreenshot, CoreSixDrawsTheKanjiAndFourLabelledPictures) {
    using Kanji::KanjiCore::KanjiCore6::KanjiCore6Controller;
    // Both states start from a new window and board, so the answered picture owes nothing to the
    // first pass. The window is declared before the board and is therefore destroyed after it.
    for (const bool answered : {false, true}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<KanjiCore6Controller>("Work/Common/KanjiCore6/KanjiCore6");
        board.Await(core->SetupAsync(board.SetupData(), "火", Word("花火"), {&Word("雨"), &Word("花"), &Word("犬")}));
        std::vector<const Platform::Node*> shown{core->m_kanjiButton->GetNode()};
        for (const SpriteButtonWithCheckmark* button : core->SpriteButtons()) shown.push_back(button->GetNode()->Find("ScaleBase/Picture"));
        if (answered) {
            // Word rows and picture buttons share their order, so the index of 花火 among the rows
            // is the button to tap. The rows are compared by address, which works because Word
            // returns a reference to the table's own row and not a copy.
            const auto& rows = core->KanjiWordMasters();
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i] == &Word("花火")) board.TapNode(core->SpriteButtons()[i]->GetNode());
            board.engine.Step(20);
        }
        Shoot(board, *window, answered ? "kanji_core_6_answered.png" : "kanji_core_6.png", shown);
    }
}

TEST(KanjiChoiceCoreScreenshot, CoreThirteenDrawsThePictureTheWordAndTheReadings) {
    using Kanji::KanjiCore::KanjiCore13::KanjiCore13Controller;
    // The row is built by hand and declared outside the loop, so it outlives both boards that are
    // set up from it.
    const WorkKanjiMissionMaster row(1, {"火"}, {"花火"}, {"ひ", "か", "ほ"}, {});
    for (const bool answered : {false, true}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<KanjiCore13Controller>("Work/Common/KanjiCore13/KanjiCore13");
        board.Await(core->SetupAsync(board.SetupData(), row));
        std::vector<const Platform::Node*> shown{board.task->Find("Picture/ScaleBase/Sprite")};
        for (const Platform::TextMesh* text : core->m_kanjiRubyWordText->Texts()) shown.push_back(text->GetNode());
        // The loop is bounded by the readings, three in this row, and not by the button list, so
        // only buttons that have a reading are expected to be drawn.
        for (size_t i = 0; i < core->Rubies().size(); ++i) shown.push_back(core->m_rubyButtons[i]->GetNode());
        if (answered) {
            board.TapNode(core->m_rubyButtons[static_cast<size_t>(core->CorrectIndex())]->GetNode());
            board.engine.Step(20);
        }
        Shoot(board, *window, answered ? "kanji_core_13_answered.png" : "kanji_core_13.png", shown);
    }
}

TEST(KanjiChoiceCoreScreenshot, CoreFourDrawsTheKanjiTheReadingsCirclesAndTheLetters) {
    using KanjiCore::KanjiCore4::KanjiCore4Controller;
    // The second picture shows a word in progress, not an answered one: two of the four letters of
    // しんりん are placed.
    for (const bool started : {false, true}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        auto* core = board.Place<KanjiCore4Controller>("Work/Common/KanjiCore4/KanjiCore4");
        board.Await(core->SetupAsync(board.SetupData(), "森林", Word("森林"), Word("貝")));
        std::vector<const Platform::Node*> shown{core->m_kanjiButton->GetNode(), core->m_hiraganaWordText->GetNode()};
        for (const ClickableCharacterText* button : core->CharacterButtons()) shown.push_back(button->GetNode());
        if (started) {
            // The first two letters of しんりん placed.
            for (const char* letter : {"し", "ん"}) {
                const auto& letters = core->Hiraganas();
                // Finds the first button with the letter, which matters for ん, as the word holds
                // it twice. A missing letter gives an index equal to the number of letters, and
                // at() throws if there is no such button instead of reading past the end.
                const size_t at = static_cast<size_t>(std::find(letters.begin(), letters.end(), letter) - letters.begin());
                board.TapNode(core->CharacterButtons().at(at)->GetNode());
                // The second letter is tapped only after the wait that follows the first.
                board.UntilFree();
            }
            board.engine.Step(20);
        }
        Shoot(board, *window, started ? "kanji_core_4_started.png" : "kanji_core_4.png", shown);
    }
}

// The word pick core's two screens, each with its own wrong form.
TEST(KanjiChoiceCoreScreenshot, TheWordPickScreensDrawThePictureAndTwoWords) {
    using Kanji::KanjiCore::KanjiWordPick;
    using Kanji::KanjiCore::KanjiWordPickCoreController;
    struct Shot {
        const char* file;
        int core;
        bool answered;
    };
    // The `core` number just selects the set-up below: 1 takes the exchanged screen and the 9 used
    // here the swapped one.
    for (const Shot& s : {Shot{"kanji_word_pick_exchanged.png", 1, false}, Shot{"kanji_word_pick_exchanged_answered.png", 1, true}, Shot{"kanji_word_pick_swapped.png", 9, false},
                          Shot{"kanji_word_pick_swapped_answered.png", 9, true}}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        // Points into the core placed on this turn's board and owns nothing, so it must not be
        // kept beyond the turn.
        const KanjiWordPick* pick = nullptr;
        if (s.core == 1) {
            auto* core = board.Place<KanjiWordPickCoreController>("Work/Common/KanjiWordPick/KanjiWordPickExchanged");
            // The wrong form is passed in whole here, 石手 against 右手. The other branch passes a
            // pair of positions instead: exchanging characters 0 and 1 of 花火 reads 火花.
            board.Await(core->SetupAsync(board.SetupData(), Word("右手"), "石手"));
            pick = &core->Pick();
        } else {
            auto* core = board.Place<KanjiWordPickCoreController>("Work/Common/KanjiWordPick/KanjiWordPickSwapped");
            board.Await(core->SetupSwappedAsync(board.SetupData(), Word("花火"), {0, 1}));
            pick = &core->Pick();
        }
        const auto& buttons = pick->Buttons();
        std::vector<const Platform::Node*> shown{board.task->Find("Picture/ScaleBase/Sprite"), buttons[0]->GetNode(), buttons[1]->GetNode()};
        if (s.answered) {
            // The right word is tapped through its index, so the test does not depend on which of
            // the two buttons holds it.
            board.TapNode(buttons[static_cast<size_t>(pick->CorrectIndex())]->GetNode());
            board.engine.Step(20);
        }
        Shoot(board, *window, s.file, shown);
    }
}

}  // namespace
}  // namespace MyProject
