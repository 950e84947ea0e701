/*
 * Moves the shell's drawing from its model camera to the task scene's camera, with one helper that
 * switches a camera through its node.
 */
#include "Base/Scenes/WorkCommonScene/WorkCommonSceneCamera.h"
#include "Base/Scripts/System/Layers/Layers.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"

namespace MyProject::WorkCommon {

void WorkCommonSceneCamera::TakeOver(Platform::Camera* modelCamera, Platform::Camera* workSceneMainCamera, Platform::Canvas* canvas) {
    if (workSceneMainCamera != nullptr) {
        if (modelCamera != nullptr) {
            workSceneMainCamera->GetNode()->SetLocalPosition(modelCamera->GetNode()->LocalPosition());
            workSceneMainCamera->SetOrthographicSize(modelCamera->orthographicSize());
        }
        // Clears the clear-effect bits and keeps the others: a mask of 0b1011 with a layer mask of
        // 0b0010 becomes 0b1001, and a second call changes nothing.
        workSceneMainCamera->SetCullingMask(workSceneMainCamera->cullingMask() & ~static_cast<uint32_t>(Layers::ClearEffect().Mask()));
    }
    SetActive(modelCamera, false);
    if (canvas != nullptr) canvas->SetWorldCamera(workSceneMainCamera);
}

void WorkCommonSceneCamera::SetActive(Platform::Camera* camera, bool active) {
    if (camera != nullptr) camera->GetNode()->SetActive(active);
}

}  // namespace MyProject::WorkCommon
