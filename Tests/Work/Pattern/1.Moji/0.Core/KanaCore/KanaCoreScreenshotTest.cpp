// The kana cores rendered headless at 1920 x 1080 as the device shows them, mid-answer. The frames
// are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at; each shot
// checks that its picture and its kana were drawn inside the screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/DragCharacterCore/DragCharacterCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/CharacterFillCore/CharacterFillCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence1CoreController.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence2CoreController.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/FillCharacterCore/FillCharacterCoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// Plays one entry per core on its own window and board, reads the frame back, writes it out and
// counts the pixels drawn around the nodes the entry returned. LoadPicture serves the two sentence
// cores, which take a loaded sprite where the others take a row of the picture table. It steps the
// engine until the load ends, so it needs a board whose bundles are already up, as the
// KanaCoreBoard constructor leaves them. The settings for stroke data are loaded once before the
// loop and reset after it.
std::shared_ptr<Platform::Sprite> LoadPicture(KanaCoreBoard& b, const char* id) {
    auto load = CommonSpriteLoader::LoadAsyncFromMaster(b.owner, KanaCoreBoard::Picture(id));
    EXPECT_TRUE(b.Finish(load));
    return load.GetResult();
}

// One picture to take. The play function leaves the core in the state to be shown, and the nodes
// it returns belong to the board's task, so they are good just as long as that board lives.
struct Shot {
    const char* file;
    // Places and sets up the core, plays part of an answer; gives the nodes that must show.
    std::function<std::vector<Platform::Node*>(KanaCoreBoard&)> play;
};

TEST(KanaCoreScreenshot, EachCoreDrawsItsPictureAndKanaOnTheScreen) {
    const std::vector<Shot> shots{
        {"kana_drag_connect.png",
         [](KanaCoreBoard& b) {
             auto* core = b.Place<DragConnectCharacterCoreController>("Work/Common/DragConnectCharacterCore/DragConnectCharacterCore");
             b.Await(core->SetupAsync(b.SetupData(), KanaCoreBoard::Picture("29"), nullptr, "しまうま", "きりん"));
             // A line held half way from the picture.
             Platform::UITestInput::Press(KanaCoreBoard::Screen(KanaCoreBoard::At(b.task->Find("SpritePanel1/Dot"))));
             // The press needs a frame of its own before the move, so that the core sees the
             // finger go down on the dot and then travel. There is no release, which keeps the
             // line on the screen for the shot.
             b.engine.Step();
             Platform::UITestInput::MoveTo(KanaCoreBoard::Screen({0.0f, 1.0f}));
             b.engine.Step(2);
             return std::vector<Platform::Node*>{b.task->Find("SpritePanel1/Sprite"), b.task->Find("TextPanel1/Body/Text"),
                                                 b.task->Find("TextPanel2/Body/Text")};
         }},
        {"kana_drag_character.png",
         [](KanaCoreBoard& b) {
             auto* core = b.Place<DragCharacterCoreController>("Work/Common/DragCharacterCore/DragCharacterCore");
             // The gap is at position 1 counted from zero, the first ま of しまうま; the two cards
             // checked below are the right kana ま and the wrong one さ.
             b.Await(core->SetupAsync(b.SetupData(1), KanaCoreBoard::Picture("29"), 1, "ま", "さ"));
             return std::vector<Platform::Node*>{b.task->Find("Picture"), core->Slots()[0]->GetNode(), core->Cards()[0]->GetNode(),
                                                 core->Cards()[1]->GetNode()};
         }},
        {"kana_incorrect_1.png",
         [](KanaCoreBoard& b) {
             auto* core = b.Place<CharacterIncorrectCore1Controller>("Work/Common/CharacterIncorrectCore/CharacterIncorrectCore1");
             b.Await(core->SetupAsync(b.SetupData(), "さ", KanaCoreBoard::Picture("3")));
             return std::vector<Platform::Node*>{b.task->Find("Picture"), core->CharacterButtons()[1]->GetNode()};
         }},
        {"kana_incorrect_2.png",
         [](KanaCoreBoard& b) {
             auto* core = b.Place<CharacterIncorrectCore2Controller>("Work/Common/CharacterIncorrectCore/CharacterIncorrectCore2");
             b.Await(core->SetupAsync(b.SetupData(), "ま", {KanaCoreBoard::Picture("29"), KanaCoreBoard::Picture("10")}));
             // One text is taken from each panel, so a panel that failed to draw would fail the
             // shot even if the other one is fine.
             return std::vector<Platform::Node*>{core->Panels()[0]->CharacterTexts()[0]->GetNode(), core->Panels()[1]->CharacterTexts()[1]->GetNode()};
         }},
        {"kana_fill.png",
         [](KanaCoreBoard& b) {
             auto* core = b.Place<CharacterFillCoreController>("Work/Common/CharacterFillCore/CharacterFillCore");
             b.Await(core->SetupAsync(b.SetupData(), KanaCoreBoard::Picture("3"), false, false));
             // The first kana put in its slot.
             for (DraggableTextCard* card : core->Cards())
                 if (card->CharacterText()->text() == "う") {
                     // The card is found by its text, so the drag does not depend on where う lies
                     // among the cards. DragTo spreads the way over six frames and lets go on the
                     // slot.
                     b.DragTo(KanaCoreBoard::At(card->GetNode()), KanaCoreBoard::At(core->Slots()[0]->GetNode()));
                     break;
                 }
             // Gives the dropped card a second's worth of frames at 60 a second to settle before
             // the picture is taken.
             b.engine.Step(60);
             return std::vector<Platform::Node*>{b.task->Find("Picture"), core->Slots()[0]->GetNode(), core->Cards()[2]->GetNode()};
         }},
        {"kana_fill_character.png",
         [](KanaCoreBoard& b) {
             auto* core = b.Place<FillCharacterCoreController>("Work/Common/FillCharacterCore/FillCharacterCore");
             b.Await(core->SetupAsync(b.SetupData(), "さ", false, {"き", "さ", "ち"}, KanaCoreBoard::Picture("3")));
             // The first and the last of the three buttons are checked, so a row too wide for the
             // screen would show up at either end.
             return std::vector<Platform::Node*>{b.task->Find("Picture"), core->CharacterButtons()[0]->GetNode(), core->CharacterButtons()[2]->GetNode()};
         }},
        {"kana_sentence_1.png",
         [](KanaCoreBoard& b) {
             auto* core = b.Place<Sentence1CoreController>("Work/Common/SentenceCore/Sentence1Core");
             // The picture must be loaded before the call, because this Setup takes the sprite
             // itself and does not wait for anything. Position 2 of the sentence is か, the wrong
             // character, and が is what belongs there.
             core->Setup(b.SetupData(), LoadPicture(b, "1"), 2, "が", "いぬか はしる", "");
             // Setup has already run, so a finished task is passed just to get the rest of Await:
             // the play-in messages and the 60 frames in which the pieces grow.
             b.Await(Platform::Tasks::CompletedTask());
             // The sentence いぬか はしる has seven characters with its space, so buttons 0 and 6 are
             // its two ends, い and る.
             return std::vector<Platform::Node*>{b.task->Find("Picture"), core->CharacterButtons()[0]->GetNode(), core->CharacterButtons()[6]->GetNode()};
         }},
        {"kana_sentence_2.png",
         [](KanaCoreBoard& b) {
             auto* core = b.Place<Sentence2CoreController>("Work/Common/SentenceCore/Sentence2Core");
             // Position 2 is where ○ stands in the first sentence and が in the second, so the
             // position, the answer and both sentences have to be changed together.
             b.Await(core->SetupAsync(b.SetupData(), LoadPicture(b, "1"), "が", 2, {"か", "が"}, "いぬ○ はしる", "いぬが はしる", ""));
             return std::vector<Platform::Node*>{b.task->Find("Picture"), b.task->Find("Sentence/Text"), b.task->Find("DrawCharacter")};
         }},
    };
    AppSettings::Load(R"({"strokeData": {"host": ""}})");  // no upload
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    for (const Shot& s : shots) {
        // The window is declared before the board and so goes after it: the board's scene is taken
        // down while the device it was drawn on still exists.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        ASSERT_TRUE(window);
        KanaCoreBoard board;
        const std::vector<Platform::Node*> shown = s.play(board);
        // One more frame draws the state the entry ended in, since the read-back takes what was
        // last rendered.
        board.engine.Step();
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((folder / s.file).string());
        // DrawnAround counts pixels that differ from the one at (2, 2) and skips those off the
        // screen, so a node outside the frame gives 0. The smallest area it looks at is 61 by 61,
        // or 3721 pixels, of which 200 is about one in nineteen.
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, shown[i]), 200) << s.file << " item " << i;
    }
    // The settings are global, so they are put back for the tests that run after this one.
    AppSettings::Reset();
}

}  // namespace
}  // namespace MyProject
