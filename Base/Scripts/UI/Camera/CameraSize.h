#pragma once
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"

namespace MyProject {

// Sizes the work camera so the worksheet fills the work area on any screen shape.
struct CameraSize {
    Platform::Ref<Platform::Camera> m_camera;
    Platform::Ref<Platform::RectTransform> m_screenRectTransform;
    Platform::Ref<Platform::RectTransform> m_aspectRectTransform;

    void Setup();
    // (screen width / work-area width) x base size, corrected for a screen shape other than 16:9.
    static float OrthographicSize(float screenRectWidth, float aspectRectWidth, int screenWidth, int screenHeight);

    PLATFORM_RECORD(CameraSize, m_camera, m_screenRectTransform, m_aspectRectTransform)
};

}  // namespace MyProject
