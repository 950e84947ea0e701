#pragma once

namespace Platform {
class Camera;
class Canvas;
}  // namespace Platform

namespace MyProject::WorkCommon {

// How a common scene lays its shell over the task scene's camera.
class WorkCommonSceneCamera final {
public:
    WorkCommonSceneCamera() = delete;

    // The task camera takes the model camera's local position and size and stops drawing the clear
    // effect's layer; the model camera goes off and the canvas draws through the task camera.
    static void TakeOver(Platform::Camera* modelCamera, Platform::Camera* workSceneMainCamera, Platform::Canvas* canvas);
    // Shows or hides a camera's node; nothing for none.
    static void SetActive(Platform::Camera* camera, bool active);
};

}  // namespace MyProject::WorkCommon
