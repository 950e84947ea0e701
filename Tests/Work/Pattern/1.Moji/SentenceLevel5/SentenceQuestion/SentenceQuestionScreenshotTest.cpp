// The question, reading and long-sentence works headless in their host at 1920 x 1080, one task each
// after its play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

TEST(SentenceQuestionScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"sentence_question_1", 9, "sentence_question_buttons.png"},
                                         std::tuple{"sentence_question_2", 9, "sentence_question_pieces.png"},
                                         std::tuple{"sentence_reading_1", 1, "sentence_reading_aloud.png"},
                                         std::tuple{"sentence_reading_2", 1, "sentence_reading_question.png"},
                                         std::tuple{"long_sentence_1", 9, "long_sentence_choice.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
