// The sound-word works and the kana-removal word games headless in their host at 1920 x 1080, one task
// each after its play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder)
// to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

TEST(SoundWordWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"onomatopoeia_1", 1, "onomatopoeia_lines.png"}, std::tuple{"onomatopoeia_2", 1, "onomatopoeia_cards.png"},
                                         std::tuple{"onomatopoeia_3", 1, "onomatopoeia_write.png"}, std::tuple{"onomatopoeia_4", 1, "onomatopoeia_pictures.png"},
                                         std::tuple{"onomatopoeia_5", 1, "onomatopoeia_sentences.png"}, std::tuple{"raccoon_dog_1", 10, "raccoon_dog_pictures.png"},
                                         std::tuple{"raccoon_dog_2", 10, "raccoon_dog_taps.png"}, std::tuple{"raccoon_dog_3", 9, "raccoon_dog_write.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
