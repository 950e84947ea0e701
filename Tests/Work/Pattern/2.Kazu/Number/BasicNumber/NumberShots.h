#pragma once
// What the number works' headless shots check and where they go: every picture and canvas image of the task
// inside the work area under the header, and the frame written to $MYPROJECT_WORK_SHOTS (else the test's
// data folder) to be looked at; and a work's first task shot before and after its right answer.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::NumberShots {

// The work area under the header, in world units around the task's root.
constexpr float kLeft = -9.2f, kRight = 9.2f, kBottom = -4.2f, kTop = 4.3f;

inline void ExpectInWorkArea(Platform::Node* task) {
    for (auto* renderer : task->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
        Platform::Bounds b = renderer->bounds();
        b.center -= task->Position();
        EXPECT_GE(b.min().x, kLeft) << renderer->GetNode()->Name();
        EXPECT_LE(b.max().x, kRight) << renderer->GetNode()->Name();
        EXPECT_GE(b.min().y, kBottom) << renderer->GetNode()->Name();
        EXPECT_LE(b.max().y, kTop) << renderer->GetNode()->Name();
    }
}

// The same for the canvas images (the ribbons and rulers), by their corners in the world.
inline void ExpectImagesInWorkArea(Platform::Node* task) {
    for (auto* image : task->GetComponentsInChildren<Platform::UI::Image>(false)) {
        const Platform::Rect r = image->GetNode()->Rect()->rect();
        for (glm::vec2 corner : {glm::vec2(r.xMin(), r.yMin()), glm::vec2(r.xMax(), r.yMax())}) {
            const glm::vec3 at = image->GetNode()->TransformPoint({corner.x, corner.y, 0.0f}) - task->Position();
            EXPECT_GE(at.x, kLeft) << image->GetNode()->Name();
            EXPECT_LE(at.x, kRight) << image->GetNode()->Name();
            EXPECT_GE(at.y, kBottom) << image->GetNode()->Name();
            EXPECT_LE(at.y, kTop) << image->GetNode()->Name();
        }
    }
}

inline void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// Mission `mission` of the work in a headless 1920 x 1080 window: the first task shot before its answer
// ("<id>_before") and `frames` frames after the finder's right answer ("<id>_solved"), its pieces in the area.
inline void ShootBeforeAndAnswered(const std::string& id, int mission, const WorkPlayerSupport::AnswerFinder& finder, int frames) {
    SCOPED_TRACE(id);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(id), MissionNumber(mission))) << player.Failure();
    player.Step(90);
    Platform::Node* task = player.TaskRoot();
    ASSERT_NE(task, nullptr);
    ExpectInWorkArea(task);
    ExpectImagesInWorkArea(task);
    Shoot(*window, id + "_before");
    if (finder.answer) {
        ASSERT_TRUE(finder.answer(player, task, true));
    } else {
        Platform::Node* right = finder.right(task);
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::Tap(right);
    }
    player.Step(frames);
    Shoot(*window, id + "_solved");
}

}  // namespace MyProject::NumberShots
