// The sentence choice and pairing works headless in their host at 1920 x 1080, one task each after its
// play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

// Opens one headless window and plays a fixed list of work tasks in it, one after another. Each
// entry pairs a work id and a mission number with the picture name, and FirstTask does the playing
// and saving. All entries share the window, so it is made before the loop and kept until the end.
// The test itself compares no pictures.
TEST(SentencePickScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    // Stops when no window could be made, since the loop dereferences it.
    ASSERT_TRUE(window);
    // The echo is a program-wide switch, so it is turned on again after the loop for whatever runs
    // next.
    Platform::Log::SetEcho(false);
    // All tuples must have the same types, or the braced list does not compile. Only
    // sentence_particle_5 uses mission 2.
    for (auto [workId, mission, shot] : {std::tuple{"sentence_adjective_8", 1, "sentence_choice_adjective.png"},
                                         std::tuple{"sentence_particle_5", 2, "sentence_choice_particles.png"},
                                         std::tuple{"sentence_verb_2", 1, "sentence_choice_verb.png"},
                                         std::tuple{"sentence_particle_6", 1, "sentence_two_pictures.png"},
                                         std::tuple{"sentence_subject_5", 1, "sentence_choice_subjects.png"},
                                         std::tuple{"sentence_subject_6", 1, "sentence_two_pictures_subjects.png"},
                                         std::tuple{"sentence_verb_5", 1, "sentence_verb_pairs.png"},
                                         std::tuple{"sentence_adjective_15", 1, "sentence_adjective_pairs.png"},
                                         std::tuple{"sentence_how_to_count_2", 1, "sentence_choice_counter.png"},
                                         std::tuple{"sentence_time_5", 1, "sentence_choice_time.png"},
                                         std::tuple{"sentence_how_to_count_5", 1, "sentence_two_pictures_counter.png"},
                                         std::tuple{"sentence_onomatopoeia_5", 1, "sentence_two_pictures_sound.png"},
                                         std::tuple{"sentence_time_9", 1, "sentence_time_word_choice.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
