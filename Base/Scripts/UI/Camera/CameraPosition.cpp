#include "Base/Scripts/UI/Camera/CameraPosition.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/RectTransformUtility.h"

namespace MyProject {

void CameraPosition::Setup() {
    auto* cameraNode = m_cameraTransform.Get();
    auto* area = m_aspectRectTransform.Get();
    auto* canvas = m_canvas.Get();
    if (!cameraNode || !area || !canvas) return;
    const Platform::Camera* uiCamera = canvas->worldCamera();
    const glm::vec2 screen = Platform::RectTransformUtility::WorldToScreenPoint(uiCamera, area->GetNode()->Position());
    // Without a camera the canvas is laid out in screen pixels, which are its world units too.
    const glm::vec3 p = uiCamera ? uiCamera->ScreenToWorldPoint(glm::vec3(screen, 0.0f)) : glm::vec3(screen, 0.0f);
    const glm::vec3 current = cameraNode->Position();
    cameraNode->SetPosition({-p.x, -p.y, current.z});
}

}  // namespace MyProject
