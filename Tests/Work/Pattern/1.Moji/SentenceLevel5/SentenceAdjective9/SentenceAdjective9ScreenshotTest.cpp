// The find-the-wrong-character work headless at 1920 x 1080: its first task in its host after the
// play-in, then the task alone with the wrong character tapped (red) and put right. The frames are
// written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Scripts/SentenceAdjective9/SentenceAdjective9Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SentenceAdjective::SentenceAdjective9::SentenceAdjective9Controller;

TEST(SentenceAdjective9Screenshot, FirstTask) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkTaskShot::FirstTask(*window, "sentence_adjective_9", 1, "sentence_wrong_character.png");
    Platform::Log::SetEcho(true);
}

TEST(SentenceAdjective9Screenshot, TheTappedCharacterRedThenPutRight) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("sentence_adjective_9_1");
    auto* work = board.Place<SentenceAdjective9Controller>("Work/SentenceAdjective9");
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    const Platform::Node* right = work->CharacterButtons()[static_cast<size_t>(work->CorrectIndex())]->GetNode();
    board.TapNode(const_cast<Platform::Node*>(right));
    for (auto [frames, file] : {std::pair{20, "sentence_wrong_character_red.png"}, std::pair{70, "sentence_wrong_character_right.png"}}) {
        board.engine.Step(frames);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
        EXPECT_GT(KanaCoreBoard::DrawnAround(shot, right), 200) << file;
        EXPECT_GT(KanaCoreBoard::DrawnAround(shot, board.task->Find("Picture")), 2000) << file;
    }
}

}  // namespace
}  // namespace MyProject
