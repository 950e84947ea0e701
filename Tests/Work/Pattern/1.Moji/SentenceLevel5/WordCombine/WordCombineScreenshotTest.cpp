// The word-order works headless in their host at 1920 x 1080: the word cards of work 1 and the particle
// buttons of work 4 on their first task after its play-in, then each after its first right answer.
// The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/WordCombine/SentenceWordCombineCore.h"

namespace MyProject {
namespace {

using SentenceLevel5::SentenceWordCombineCore;

TEST(WordCombineScreenshot, TheFirstTaskAndItsFirstRightAnswer) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, shot, answered] : {std::tuple{"sentence_word_combine_1", "word_combine_1.png", "word_combine_1_right.png"},
                                          std::tuple{"sentence_word_combine_4", "word_combine_4.png", "word_combine_4_right.png"}}) {
        SCOPED_TRACE(workId);
        WorkTaskShot::FirstTask(*window, workId, 1, shot);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
        player.Step(90);
        auto* work = player.TaskRoot()->GetComponent<SentenceWordCombineCore>();
        ASSERT_NE(work, nullptr);
        for (size_t i = 0; i < work->Choices().size(); ++i) {
            if (work->Choices()[i] != work->Placed()[0]) continue;
            if (work->Cards().empty()) {
                Platform::UITestInput::Tap(work->Buttons()[i]->GetNode());
            } else {
                Platform::UITestInput::DragTo(work->Cards()[i]->GetNode(), work->Slots()[0]->GetNode(), 10);
            }
        }
        player.Step(40);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / answered).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
