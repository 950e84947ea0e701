#include "Base/Scripts/UI/Camera/CameraSize.h"
#include "Base/Scripts/UI/Camera/CameraConst.h"
#include "Platform/Render/Screen.h"

namespace MyProject {

float CameraSize::OrthographicSize(float screenRectWidth, float aspectRectWidth, int screenWidth, int screenHeight) {
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return screenRectWidth / aspectRectWidth * CameraConst::BASE_CAMERA_SIZE * (CameraConst::BASE_ASPECT_RATIO / aspect);
}

void CameraSize::Setup() {
    auto* camera = m_camera.Get();
    auto* screen = m_screenRectTransform.Get();
    auto* area = m_aspectRectTransform.Get();
    if (!camera || !screen || !area) return;
    camera->SetOrthographicSize(OrthographicSize(screen->rect().width, area->rect().width, Platform::Screen::width(), Platform::Screen::height()));
}

}  // namespace MyProject
