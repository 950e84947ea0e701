/*
 * Each frame, sets the camera's orthographic size so that the safe area's width always shows the
 * same stretch of world, 19.2 units.
 */
#include "Base/Scripts/UI/Camera/CameraSizeNotWorkArea.h"
#include "Base/Scripts/UI/Camera/CameraConst.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/ScreenSafeArea.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CameraSizeNotWorkArea, CameraSizeNotWorkArea);

float CameraSizeNotWorkArea::OrthographicSize(int screenWidth, int screenHeight, float safeAreaWidth) {
    const float w = static_cast<float>(screenWidth);
    const float aspect = w / static_cast<float>(screenHeight);
    // For a 2400 x 1080 screen with a safe width of 2160: 1.111 x 5.4 x 0.8 = 4.8.
    return w / safeAreaWidth * CameraConst::BASE_CAMERA_SIZE * (CameraConst::BASE_ASPECT_RATIO / aspect);
}

void CameraSizeNotWorkArea::Update() {
    auto* camera = m_camera.Get();
    const float safeWidth = Platform::Screen::safeArea().width;
    // A zero safe width or height would divide by zero, so the camera keeps its last size.
    if (!camera || safeWidth <= 0.0f || Platform::Screen::height() <= 0) return;
    camera->SetOrthographicSize(OrthographicSize(Platform::Screen::width(), Platform::Screen::height(), safeWidth));
}

}  // namespace MyProject
