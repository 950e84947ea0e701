#pragma once
#include "Base/Scripts/Work/Common/WorkAreaComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/Camera.h"

namespace MyProject::WorkCommon {

// What the outsourced host hands its shell scene: the work area the entrance moves and the camera
// the shell draws through.
class WorkCommonOutsourcingSceneData final {
public:
    WorkCommonOutsourcingSceneData(WorkAreaComponent* workArea, Platform::Camera* workSceneMainCamera)
        : m_workArea(workArea), m_workSceneMainCamera(workSceneMainCamera) {}

    WorkAreaComponent* WorkArea() const { return m_workArea.Get(); }
    Platform::Camera* WorkSceneMainCamera() const { return m_workSceneMainCamera.Get(); }

private:
    Platform::Ref<WorkAreaComponent> m_workArea;
    Platform::Ref<Platform::Camera> m_workSceneMainCamera;
};

}  // namespace MyProject::WorkCommon
