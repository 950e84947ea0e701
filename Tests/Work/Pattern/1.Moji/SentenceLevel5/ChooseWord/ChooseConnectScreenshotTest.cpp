// The choose-the-word and connect-the-words sentence works headless in their host at 1920 x 1080, one
// task each after its play-in: a sentence with its blank and two word buttons, a sentence cut around
// its last kana, a sentence on two lines, and two pictures with their sentences (whole or with a blank)
// and words to connect.
// Then the same after the right answer: the word in red in its blank, the lines drawn.
// The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/ChooseWord/ChooseWordFinders.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/ConnectWords/ConnectWordsFinders.h"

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
                                std::tuple{"sentence_verb_6", "connect_words_verbs.png"},
                                std::tuple{"sentence_how_to_count_7", "choose_word_counter.png"},
                                std::tuple{"sentence_time_4", "choose_word_time.png"},
                                std::tuple{"sentence_how_to_count_6", "connect_words_counters.png"},
                                std::tuple{"sentence_onomatopoeia_6", "connect_words_sounds.png"},
                                std::tuple{"sentence_time_15", "connect_words_times.png"}})
        WorkTaskShot::FirstTask(*window, workId, 1, shot);
    Platform::Log::SetEcho(true);
}

TEST(ChooseConnectScreenshot, AfterTheRightAnswer) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, finder, shot] : {std::tuple{"sentence_particle_1", &ChooseWordWorks::WordButton, "choose_word_right.png"},
                                        std::tuple{"sentence_adjective_5", &ConnectWordsWorks::SentenceLines, "connect_words_right.png"},
                                        std::tuple{"sentence_how_to_count_3", &ChooseWordWorks::WordButton, "choose_word_counter_verb_right.png"},
                                        std::tuple{"sentence_onomatopoeia_6", &ConnectWordsWorks::SentenceLines, "connect_words_sounds_right.png"}}) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
        player.Step(90);
        const WorkPlayerSupport::AnswerFinder answer = finder();
        if (answer.answer) {
            ASSERT_TRUE(answer.answer(player, player.TaskRoot(), true));
        } else {
            Platform::Node* button = answer.right(player.TaskRoot());
            ASSERT_NE(button, nullptr);
            Platform::UITestInput::Tap(button);
        }
        player.Step(30);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / shot).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
