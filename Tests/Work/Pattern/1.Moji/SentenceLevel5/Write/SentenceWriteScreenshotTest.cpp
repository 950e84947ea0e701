// The handwriting fill sentence works headless in their host at 1920 x 1080, the first task of a
// mission after its play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

// Renders one task for each of thirteen handwriting works into a picture file, all through one
// headless window. The rows are tuples of work id, mission and file name, and they must share one
// type, because the loop deduces its list from them: a mission given as anything but an int would
// not compile. The file names differ, so no frame replaces another in the shared folder. Particle
// work 9 is opened on mission 10, the others on mission 1. Apart from the window, the body checks
// nothing itself; the frames are for the eye.
TEST(SentenceWriteWorksScreenshot, OneTaskOfEachSource) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"sentence_adjective_10", 1, "sentence_write_adjective.png"},
                                         std::tuple{"sentence_adjective_11", 1, "sentence_write_adjective_before_noun.png"},
                                         std::tuple{"sentence_adjective_12", 1, "sentence_write_adjective_last.png"},
                                         std::tuple{"sentence_adjective_14", 1, "sentence_write_opposite.png"},
                                         std::tuple{"sentence_particle_7", 1, "sentence_write_particle.png"},
                                         std::tuple{"sentence_particle_8", 1, "sentence_write_first_particle.png"},
                                         std::tuple{"sentence_particle_9", 10, "sentence_write_second_particle.png"},
                                         std::tuple{"sentence_verb_7", 1, "sentence_write_verb.png"},
                                         std::tuple{"sentence_how_to_count_9", 1, "sentence_write_counter_first.png"},
                                         std::tuple{"sentence_how_to_count_10", 1, "sentence_write_counter_last.png"},
                                         std::tuple{"sentence_onomatopoeia_7", 1, "sentence_write_sound_word.png"},
                                         std::tuple{"sentence_time_10", 1, "sentence_write_time_verb.png"},
                                         std::tuple{"sentence_time_11", 1, "sentence_write_time_word.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    // Turns the log echo back on for the tests that run after this one in the same process. It was
    // switched off only after the window assertion, so a return from there leaves it on.
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
