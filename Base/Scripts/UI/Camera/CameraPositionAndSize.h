#pragma once
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/Camera/CameraPosition.h"
#include "Base/Scripts/UI/Camera/CameraSize.h"
#include "Platform/Core/Component.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Fits the work camera to the work area once the canvas has laid the area out, and again whenever the
// screen changes size after that (a resized window).
class CameraPositionAndSize final : public Platform::Component {
public:
    // Size one frame after the call, position one frame after that.
    Platform::Task<void> ApplyAsync();

protected:
    void Update() override;

private:
    CameraPosition m_cameraPosition;
    CameraSize m_cameraSize;
    // The screen size of the last fit; zero until the first one has finished.
    glm::ivec2 m_fittedScreen{0, 0};
    // Fits under way: the scene's own and those a resize starts may overlap.
    int m_fitsUnderWay = 0;
    PLATFORM_FIELDS(CameraPositionAndSize, m_cameraPosition, m_cameraSize)
};

}  // namespace MyProject
