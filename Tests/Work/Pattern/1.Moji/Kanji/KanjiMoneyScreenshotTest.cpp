// The money kanji works rendered headless at 1920 x 1080 as the device shows them. The frames are
// written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at; each shot checks that
// its picture and its name were drawn inside the screen.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiMoneyFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin1/KanjiMoneyCoin1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin4/KanjiMoneyCoin4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin6/KanjiMoneyCoin6Controller.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Platform/Core/Instantiate.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// The work of a shipped row on its template, set up for the task as the host would.
template <class TWork>
TWork* Open(KanaCoreBoard& board, const TestSupport::ShippedWorkRow& shipped, const std::string& templatePath, int taskId) {
    // TWork may be the interface IWorkMixPatternBase when a test needs no fields of the
    // controller. Set-up is awaited before the return, so callers can look up the task's nodes
    // straight away. They do not own the returned pointer.
    auto* work = board.Place<TWork>(templatePath);
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(taskId))));
    return work;
}

// The frame as shown, written under the file's name; each node given must be drawn around its centre.
void Shoot(KanaCoreBoard& board, Platform::Window& window, const std::string& file, const std::vector<Platform::Node*>& shown) {
    // One more step draws the current state; without it the back buffer could still hold the frame
    // from before the last change.
    board.engine.Step();
    const Platform::Image shot = window.Device().ReadBackBuffer();
    // Written before the checks, so that a frame that fails them can still be looked at.
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    // The count around each node has to be above 200. EXPECT lets the loop go on after a failure,
    // and the printed index says which entry of the caller's list was not drawn. An empty list
    // only writes the picture.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, shown[i]), 200) << file << " item " << i;
}

TEST(KanjiMoneyScreenshot, TheTracingDrawsTheMoneyItsNameAndTheField) {
    struct Shot {
        const char* file;
        int taskId;  // 3 asks coins, 7 notes
        bool traced;
    };
    // The third shot opens the coin task again on a new board, so its frame can be compared with
    // the first one.
    for (const Shot& s : {Shot{"kanji_money_coin_1_coin.png", 3, false}, Shot{"kanji_money_coin_1_note.png", 7, false},
                          Shot{"kanji_money_coin_1_traced.png", 3, true}}) {
        // Declared before the board, so it is destroyed after it: the board's nodes go while the
        // window and its device still exist.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        TestSupport::ShippedWorkRow shipped("kanji_money_coin_1_1");
        auto* work = Open<Kanji::KanjiMoneyCoin::KanjiMoneyCoin1::KanjiMoneyCoin1Controller>(board, shipped, "Work/KanjiMoneyCoin1", s.taskId);
        // The strokes are traced on the work's own renderer, and the 30 steps let what follows the
        // last stroke reach the screen before the frame is taken.
        if (s.traced) {
            SplineFigureTest::TraceEveryStroke(board.engine, *work->m_traceComponent->m_splineGroupRenderer.Get());
            board.engine.Step(30);
        }
        const KanjiRubyWordText& word = *work->m_kanjiRubyWordText.Get();
        // The list starts with the picture and then takes the texts of the name, so index 0 in a
        // failure message means the picture and index 1 the first text.
        std::vector<Platform::Node*> shown{board.task->Find("Picture/ScaleBase/Sprite")};
        for (Platform::TextMesh* text : word.DefaultTexts()) shown.push_back(text->GetNode());
        Shoot(board, *window, s.file, shown);
    }
}

// The model tracing row on the trace-with-model screen: the money task's kanji beside its model.
TEST(KanjiMoneyScreenshot, TheModelTracingShowsTheTasksKanji) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreBoard board;
    TestSupport::ShippedWorkRow shipped("kanji_money_coin_3_1");
    // The interface is enough here, as nothing is read from the controller; the assertion stops
    // the test if the template has no such component.
    ASSERT_NE(Open<IWorkMixPatternBase>(board, shipped, "Work/Common/KanjiTraceSample/KanjiTraceSample", 4), nullptr);
    EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
    // No nodes are passed, so this frame is only written and not measured. What the test itself
    // checks is the work and its title.
    Shoot(board, *window, "kanji_money_coin_3.png", {});
}

// The connect screen of two coins and of a note and a coin, and once a right line is drawn.
TEST(KanjiMoneyScreenshot, TheConnectScreenDrawsThePicturesAndTheNames) {
    struct Shot {
        const char* file;
        int taskId;  // 1 asks coins, 8 notes
        bool joined;
    };
    for (const Shot& s : {Shot{"kanji_money_coin_5.png", 1, false}, Shot{"kanji_money_coin_5_notes_joined.png", 8, true}}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        TestSupport::ShippedWorkRow shipped("kanji_money_coin_5_1");
        ASSERT_NE(Open<IWorkMixPatternBase>(board, shipped, "Work/KanjiMoneyCoin5", s.taskId), nullptr);
        std::vector<Platform::Node*> shown;
        // The paths differ by side because a picture panel stands inside a holder while a name
        // panel is a direct child of its column. Column in the finders allows for the same
        // difference.
        for (const char* path : {"Left/Holder1/Panel1/Sprite", "Left/Holder2/Panel2/Sprite", "Right/Panel1/Body", "Right/Panel2/Body"})
            shown.push_back(board.task->Find(path));
        if (s.joined) {
            // Takes the first right pair, that is the first picture's dot and the dot of its name.
            // The list must not be empty for front(), so at least one picture has to be matched
            // with its name.
            const auto line = KanjiMoneyFinders::PictureNameLines(board.task, true).front();
            board.DragTo(KanaCoreBoard::At(line.first), KanaCoreBoard::At(line.second));
            board.engine.Step(40);
        }
        Shoot(board, *window, s.file, shown);
    }
}

// The two choice screens: their picture, every choice's first text and, once answered, the tick.
TEST(KanjiMoneyScreenshot, TheChoicesDrawTheMoneyAndItsNamesAndTickTheRightOne) {
    // Each row carries its finder as a function, so the same loop can play both choice screens
    // without knowing how the right button is recognised.
    struct Shot {
        const char* file;
        const char* pattern;
        const char* templatePath;
        WorkPlayerSupport::AnswerFinder (*finder)();
        bool answered;
    };
    constexpr const char* kNames = "Work/KanjiMoneyCoin2";
    constexpr const char* kWritten = "Work/KanjiMoneyCoin7";
    for (const Shot& s : {Shot{"kanji_money_coin_2.png", "kanji_money_coin_2_1", kNames, &KanjiMoneyFinders::NameChoiceFinder, false},
                          Shot{"kanji_money_coin_2_right.png", "kanji_money_coin_2_1", kNames, &KanjiMoneyFinders::NameChoiceFinder, true},
                          Shot{"kanji_money_coin_7.png", "kanji_money_coin_7_1", kWritten, &KanjiMoneyFinders::WrittenNameFinder, false},
                          Shot{"kanji_money_coin_7_right.png", "kanji_money_coin_7_1", kWritten, &KanjiMoneyFinders::WrittenNameFinder, true}}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        TestSupport::ShippedWorkRow shipped(s.pattern);
        ASSERT_NE(Open<IWorkMixPatternBase>(board, shipped, s.templatePath, 7), nullptr);
        std::vector<Platform::Node*> shown{board.task->Find("Picture/ScaleBase/Sprite")};
        // Found before any tap, and asserted even for the shots that are not answered, so a
        // template whose right choice cannot be recognised fails in those too.
        Platform::Node* right = s.finder().right(board.task);
        ASSERT_NE(right, nullptr) << s.file;
        // Both loops run for both templates. A template without one of the two button types adds
        // nothing in that loop, so no case split is needed.
        for (const KanjiRubyButton* button : board.task->GetComponentsInChildren<KanjiRubyButton>()) shown.push_back(button->Texts().front()->GetNode());
        for (const ClickableCharacterText* button : board.task->GetComponentsInChildren<ClickableCharacterText>()) shown.push_back(button->GetNode());
        // The tick joins the list only after the right button has been tapped and 40 steps have
        // passed, since before that there is no tick to be drawn.
        if (s.answered) {
            board.TapNode(right);
            board.engine.Step(40);
            shown.push_back(right->Find("Checkmark"));
        }
        Shoot(board, *window, s.file, shown);
    }
}

// The name card drag on a coin and on a note, and once the right card lies on the note.
TEST(KanjiMoneyScreenshot, TheCardDragDrawsTheMoneyOnItsPanelAndTheCards) {
    struct Shot {
        const char* file;
        int taskId;  // 3 asks coins, 7 notes
        bool placed;
    };
    for (const Shot& s : {Shot{"kanji_money_coin_4_coin.png", 3, false}, Shot{"kanji_money_coin_4_note.png", 7, false},
                          Shot{"kanji_money_coin_4_placed.png", 7, true}}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        TestSupport::ShippedWorkRow shipped("kanji_money_coin_4_1");
        auto* work = Open<Kanji::KanjiMoneyCoin::KanjiMoneyCoin4::KanjiMoneyCoin4Controller>(board, shipped, "Work/KanjiMoneyCoin4", s.taskId);
        // Only task 7 is taken as a note here; any other number leads to the coin panel. A new
        // shot with another note task would need this choice extended.
        Platform::Node* panel = board.task->Find(s.taskId == 7 ? "NotePanel" : "CoinPanel");
        std::vector<Platform::Node*> shown{panel->Find("Picture/ScaleBase/Sprite")};
        // Counts from 1 because child 0 is the hidden source that the cards are cloned from.
        // Children 1 and 2 are the two cards on show.
        for (int i = 1; i <= 2; ++i) shown.push_back(board.task->Find("Cards")->GetChild(i)->GetComponentInChildren<Platform::TextMesh>()->GetNode());
        if (s.placed) {
            Platform::Node* right = nullptr;
            // Picks the card whose texts show the pictured money piece by piece. The fixed
            // "NotePanel/Picture" path holds because the only placed shot uses task 7, which shows
            // a note.
            for (int i = 1; i <= 2; ++i)
                if (Platform::Node* card = board.task->Find("Cards")->GetChild(i);
                    KanjiMoneyFinders::Shows(card->GetComponentsInChildren<Platform::TextMesh>(),
                                             *KanjiMoneyFinders::PicturedMoney(board.task, work->m_moneySpriteSetting, "NotePanel/Picture")))
                    right = card;
            ASSERT_NE(right, nullptr);
            // The list holds nodes and not points, so after the drag the card's text is looked for
            // where the card has come to lie, not where it started.
            board.DragTo(KanaCoreBoard::At(right), KanaCoreBoard::At(panel));
            board.engine.Step(50);
        }
        Shoot(board, *window, s.file, shown);
    }
}

// The name with gaps on a coin and on a note, and on the note once every card is in.
TEST(KanjiMoneyScreenshot, TheGapsDrawTheMoneyItsNameWithGapsAndTheCards) {
    struct Shot {
        const char* file;
        int taskId;  // 3 asks coins, 7 notes
        bool filled;
    };
    for (const Shot& s : {Shot{"kanji_money_coin_6_coin.png", 3, false}, Shot{"kanji_money_coin_6_note.png", 7, false},
                          Shot{"kanji_money_coin_6_filled.png", 7, true}}) {
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        TestSupport::ShippedWorkRow shipped("kanji_money_coin_6_1");
        ASSERT_NE(Open<Kanji::KanjiMoneyCoin::KanjiMoneyCoin6::KanjiMoneyCoin6Controller>(board, shipped, "Work/KanjiMoneyCoin6", s.taskId), nullptr);
        std::vector<Platform::Node*> shown{board.task->Find("Picture/ScaleBase/Sprite")};
        // NameTexts also returns the hidden texts, and a hidden one is not drawn, so only the
        // active ones may be measured.
        for (Platform::Node* text : KanjiMoneyFinders::NameTexts(board.task))
            if (text->ActiveSelf()) shown.push_back(text);
        if (s.filled) {
            // The moves are worked out once, before the first drag, so filling a gap does not
            // change the list being walked. The 40 steps after each drag let the card settle
            // before the next one is picked up.
            for (const auto& [card, gap] : WorkPlayerSupport::RightHoleMoves(KanjiMoneyFinders::GapHoles(), board.task)) {
                board.DragTo(KanaCoreBoard::At(card), KanaCoreBoard::At(gap));
                board.engine.Step(40);
                // Adds the text of the placed card, so the final frame must show the characters
                // that fill the gaps as well as those that stood there from the start.
                shown.push_back(card->GetComponentInChildren<Platform::TextMesh>()->GetNode());
            }
        }
        Shoot(board, *window, s.file, shown);
    }
}

}  // namespace
}  // namespace MyProject
