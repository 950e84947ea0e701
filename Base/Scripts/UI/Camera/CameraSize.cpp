#include "Base/Scripts/UI/Camera/CameraSize.h"
#include "Base/Scripts/UI/Camera/CameraConst.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"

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
    // In the frame of a resize the canvas still holds the last frame's size: bring it to this screen first,
    // so the size is not taken from one screen's rectangles and another's aspect.
    if (auto* canvas = screen->GetNode()->GetComponentInParent<Platform::Canvas>(true)) {
        if (Platform::Canvas* root = canvas->rootCanvas()) root->UpdateRootRect();
    }
    camera->SetOrthographicSize(OrthographicSize(screen->rect().width, area->rect().width, Platform::Screen::width(), Platform::Screen::height()));
}

}  // namespace MyProject
