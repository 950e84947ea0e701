#pragma once
#include "Base/Scripts/UI/Camera/CameraPosition.h"
#include "Base/Scripts/UI/Camera/CameraSize.h"
#include "Platform/Core/Component.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Fits the work camera to the work area once the canvas has laid the area out.
class CameraPositionAndSize final : public Platform::Component {
public:
    // Size one frame after the call, position one frame after that.
    Platform::Task<void> ApplyAsync();

private:
    CameraPosition m_cameraPosition;
    CameraSize m_cameraSize;
    PLATFORM_FIELDS(CameraPositionAndSize, m_cameraPosition, m_cameraSize)
};

}  // namespace MyProject
