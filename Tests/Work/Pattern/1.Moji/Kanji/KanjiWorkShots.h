#pragma once
// The headless pictures of a kanji work in its host: its first task, and the screen some frames after
// the work player has answered it right.
#include <filesystem>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotPixels.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::KanjiWorkShots {

// Writes <name>_task1.png and <name>_right.png (rightFrames after the answer) into shots, then waits
// for task 2.
inline void FirstTaskAndRight(Platform::Window& window, const std::filesystem::path& shots, const std::string& workId, const std::string& name,
                              const WorkPlayerSupport::AnswerFinder& finder, int rightFrames) {
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
    player.Step(60);
    Platform::Image first = window.Device().ReadBackBuffer();
    first.WritePng((shots / (name + "_task1.png")).string());
    EXPECT_GT(TestSupport::DrawnPixels(first), 2000) << "the work's screen shows";

    Platform::Node* task = player.TaskRoot();
    if (finder.answer) {
        ASSERT_TRUE(finder.answer(player, task, true));
    } else {
        Platform::UITestInput::Tap(finder.right(task));
    }
    player.Step(rightFrames);
    window.Device().ReadBackBuffer().WritePng((shots / (name + "_right.png")).string());
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 && player.TaskRoot() != task; }, 3000, "task 2 did not come"))
        << player.Failure();
}

}  // namespace MyProject::KanjiWorkShots
