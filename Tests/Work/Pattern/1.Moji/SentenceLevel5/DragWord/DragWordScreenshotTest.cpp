// The drag-the-word sentence works headless in their host at 1920 x 1080, one task each after its
// play-in: one sentence in one line and in two lines, two sentences under one picture and under two,
// the counter cards in a column and two-line sentences under two pictures.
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

TEST(DragWordScreenshot, OneTaskOfEachShape) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, shot] : {std::tuple{"sentence_verb_3", "drag_word_one_line.png"},
                                std::tuple{"sentence_particle_4", "drag_word_two_lines.png"},
                                std::tuple{"sentence_subject_3", "drag_word_two_sentences.png"},
                                std::tuple{"sentence_verb_4", "drag_word_two_pictures.png"},
                                std::tuple{"sentence_adjective_1", "drag_word_adjective_one_picture.png"},
                                std::tuple{"sentence_adjective_2", "drag_word_adjective_two_lines.png"},
                                std::tuple{"sentence_adjective_4", "drag_word_adjective_two_pictures.png"},
                                std::tuple{"sentence_particle_3", "drag_word_particle_two_sentences.png"},
                                std::tuple{"sentence_subject_4", "drag_word_subject_two_lines.png"},
                                std::tuple{"sentence_how_to_count_4", "drag_word_counter_cards_in_column.png"},
                                std::tuple{"sentence_onomatopoeia_3", "drag_word_sound_and_verb.png"},
                                std::tuple{"sentence_time_6", "drag_word_time_one_picture.png"},
                                std::tuple{"sentence_time_14", "drag_word_time_two_lines_two_pictures.png"}})
        WorkTaskShot::FirstTask(*window, workId, 1, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
