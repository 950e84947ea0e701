#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"

namespace MyProject {

// Sizes the camera of a screen without a work area so its content stays inside the safe area.
class CameraSizeNotWorkArea final : public Platform::Component {
public:
    static float OrthographicSize(int screenWidth, int screenHeight, float safeAreaWidth);

protected:
    void Update() override;

private:
    Platform::Ref<Platform::Camera> m_camera;
    PLATFORM_FIELDS(CameraSizeNotWorkArea, m_camera)
};

}  // namespace MyProject
