// The picture-sentence and find-the-part works headless in their host at 1920 x 1080, one task each
// after its play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be
// looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePartListen/Scripts/PartListenCore1/PartListenCore1Controller.h"

namespace MyProject {
namespace {

TEST(SentencePictureScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"sentence_sprite_combine_1", 1, "sentence_sprite_combine_1.png"},
                                         std::tuple{"sentence_sprite_combine_2", 1, "sentence_sprite_combine_2.png"},
                                         std::tuple{"sentence_part_1", 1, "sentence_part_1.png"},
                                         std::tuple{"word_part_listen_1", 1, "word_part_listen_1.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

// The listening screen once its word has been heard, and again after the right tap: the picture in, the
// rings on the part and the word beside it.
TEST(SentencePictureScreenshot, TheListeningScreenHeardAndAnswered) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("sentence_part_listen_1"), MissionNumber(1))) << player.Failure();
    player.Step(90);
    auto* work = player.TaskRoot() ? player.TaskRoot()->GetComponent<PartListenCore::PartListenCore1::PartListenCore1Controller>() : nullptr;
    ASSERT_NE(work, nullptr);
    Platform::UITestInput::Tap(work->m_listenButton->GetNode());
    for (int k = 0; k < 1200 && !work->IsRevealed(); ++k) player.Step();
    ASSERT_TRUE(work->IsRevealed());
    player.Step(40);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "sentence_part_listen_1_heard.png").string());
    Platform::UITestInput::Tap(work->m_correctButton->GetNode());
    player.Step(90);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "sentence_part_listen_1_right.png").string());
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
