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
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::KanjiWorkShots {

// Pixels of the frame that are neither the background's colour nor near white: something is drawn.
inline int Drawn(const Platform::Image& shot) {
    const Platform::Color32 back = shot.GetPixel(2, 2);
    int drawn = 0;
    for (int y = 0; y < shot.height; y += 4)
        for (int x = 0; x < shot.width; x += 4) {
            const Platform::Color32 p = shot.GetPixel(x, y);
            drawn += (p.r != back.r || p.g != back.g || p.b != back.b) && p.r + p.g + p.b < 600;
        }
    return drawn;
}

// Writes <name>_task1.png and <name>_right.png (rightFrames after the answer) into shots, then waits
// for task 2.
inline void FirstTaskAndRight(Platform::Window& window, const std::filesystem::path& shots, const std::string& workId, const std::string& name,
                              const WorkPlayerSupport::AnswerFinder& finder, int rightFrames) {
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
    player.Step(60);
    Platform::Image first = window.Device().ReadBackBuffer();
    first.WritePng((shots / (name + "_task1.png")).string());
    EXPECT_GT(Drawn(first), 2000) << "the work's screen shows";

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
