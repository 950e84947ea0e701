// The kanji cores written by hand, rendered headless at 1920 x 1080 as the device shows them. The
// frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at; each shot
// checks that its pieces were drawn inside the screen.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWriteBoard.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore21/KanjiCore21Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore22/KanjiCore22Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore29/KanjiCore29Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

using ShotBoard = KanjiWriteTest::KanjiWriteBoard;

// The shot of the board's task, with every listed node drawn around its centre.
void ExpectShot(ShotBoard& board, Platform::Window& window, const std::string& file, const std::vector<const char*>& shown) {
    // One more frame is run so that what the setup changed is drawn before the buffer is read.
    board.engine.Step();
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
    for (const char* path : shown) {
        // Paths are relative to the task's root. A missing node ends this helper at once, but the
        // calling test goes on, since a fatal assertion returns only from the function it stands
        // in.
        Platform::Node* node = board.task->Find(path);
        ASSERT_NE(node, nullptr) << path;
        // The count is taken from the image just written, so a failure can be looked up in the PNG
        // of that name.
        EXPECT_GT(KanaCoreBoard::DrawnAround(shot, node), 200) << file << " " << path;
    }
}

TEST(KanjiWriteCoreScreenshot, CoreTwentyOneDrawsTheModelAndTheCanvas) {
    // Declared before the board, so it is destroyed after it and the window outlives everything
    // the board placed.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    ShotBoard board;
    auto* core = board.Place<Kanji::KanjiCore::KanjiCore21::KanjiCore21Controller>("Work/Common/KanjiCore21/KanjiCore21");
    // The row carries only the kanji to write; its other lists stay empty for this core.
    board.Await(core->SetupAsync(board.SetupData(), WorkKanjiMissionMaster(1, {"森"}, {}, {}, {})));
    ExpectShot(board, *window, "kanji_core_21.png", {"Core/Model/Picture", "Core/DrawCharacter/Root/Paint/Area"});
}

TEST(KanjiWriteCoreScreenshot, CoreTwentyTwoDrawsThePictureTheWordTheSamplesAndTheCanvas) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    ShotBoard board;
    auto* core = board.Place<Kanji::KanjiCore::KanjiCore22::KanjiCore22Controller>("Work/Common/KanjiCore22/KanjiCore22");
    // This core takes its values one by one and not as a mission row: the kanji 火, the word 花火
    // that contains it, and two lists of four kanji.
    board.Await(core->SetupAsync(board.SetupData(), "火", "花火", {"火", "水", "木", "金"}, {"火", "水", "木", "金"}));
    ExpectShot(board, *window, "kanji_core_22.png", {"Picture/ScaleBase/Sprite", "Samples/Text", "DrawCharacter/Root/Paint/Area"});
    // The circle is reached through the core's word text, not through a path in the list above. No
    // frame is run after ExpectShot, so this second read shows the same picture as the file.
    const KanjiRubyWordText& word = *core->m_kanjiRubyWordText.Get();
    EXPECT_GT(KanaCoreBoard::DrawnAround(window->Device().ReadBackBuffer(), word.CircleText()->GetNode()), 200) << "the circle";
}

TEST(KanjiWriteCoreScreenshot, CoreTwentyNineDrawsBothPicturesBothWordsTheSamplesAndTheCanvas) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    ShotBoard board;
    auto* core = board.Place<Kanji::KanjiCore::KanjiCore29::KanjiCore29Controller>("Work/Common/KanjiCore29/KanjiCore29");
    // 林 is the kanji to write, and each of the two words contains it: 森林 and ぞう木林. That is why two
    // pictures and two circles are expected.
    board.Await(core->SetupAsync(board.SetupData(), WorkKanjiMissionMaster(1, {"林"}, {"森林", "ぞう木林"}, {"木", "林", "森", "本"}, {})));
    ExpectShot(board, *window, "kanji_core_29.png",
               {"Picture1/ScaleBase/Sprite", "Picture2/ScaleBase/Sprite", "Samples/Text", "DrawCharacter/Root/Paint/Area"});
    const Platform::Image shot = window->Device().ReadBackBuffer();
    // Each word has its own circle, and each must be drawn, so one missing circle fails even when
    // the other shows.
    for (const auto& word : core->m_kanjiRubyWordTexts) EXPECT_GT(KanaCoreBoard::DrawnAround(shot, word->CircleText()->GetNode()), 200) << "a circle";
}

}  // namespace
}  // namespace MyProject
