// The choose-the-word and connect-the-words sentence works headless in their host at 1920 x 1080, one
// task each after its play-in: a sentence with its blank and two word buttons, a sentence cut around
// its last kana, and two pictures with their sentences and words to connect.
// The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

TEST(ChooseConnectScreenshot, OneTaskOfEachShape) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, shot] : {std::tuple{"sentence_particle_1", "choose_word_particle.png"},
                                std::tuple{"sentence_adjective_13", "choose_word_last_kana.png"},
                                std::tuple{"sentence_verb_1", "choose_word_verb.png"},
                                std::tuple{"sentence_adjective_5", "connect_words_adjectives.png"},
                                std::tuple{"sentence_verb_6", "connect_words_verbs.png"}})
        WorkTaskShot::FirstTask(*window, workId, 1, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
