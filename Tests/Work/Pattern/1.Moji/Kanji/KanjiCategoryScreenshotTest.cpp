// Renders the kanji category works headless in their host: each work's first task, and the screen once
// the work player has tapped every right kanji. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCategoryFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWorkShots.h"

namespace MyProject {
namespace {

TEST(KanjiCategoryScreenshot, EachWorksFirstTaskAndItsRightAnswer) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        // Shot while the found kanji stand marked, before the task is answered.
        KanjiWorkShots::FirstTaskAndRight(*window, shots, "kanji_category_" + std::to_string(number), "KanjiCategory" + std::to_string(number),
                                          KanjiCategoryFinders::SelectAll(), 20);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
