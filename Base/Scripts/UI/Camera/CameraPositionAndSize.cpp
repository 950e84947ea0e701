#include "Base/Scripts/UI/Camera/CameraPositionAndSize.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Screen.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CameraPositionAndSize, CameraPositionAndSize);

Platform::Task<void> CameraPositionAndSize::ApplyAsync() {
    Platform::CancellationToken ct = GetNode()->DestroyToken();
    // A cancelled fit leaves the count raised: its component is being destroyed.
    ++m_fitsUnderWay;
    co_await Platform::NextFrame(ct);
    // The screen the size is fitted to: a resize after this point is fitted again.
    const glm::ivec2 screen{Platform::Screen::width(), Platform::Screen::height()};
    m_cameraSize.Setup();
    co_await Platform::NextFrame(ct);
    m_cameraPosition.Setup();
    --m_fitsUnderWay;
    m_fittedScreen = screen;
}

void CameraPositionAndSize::Update() {
    // Before the scene's own first fit the rectangles are not laid out yet; that fit comes from the scene.
    if (m_fitsUnderWay > 0 || m_fittedScreen == glm::ivec2(0, 0)) return;
    if (m_fittedScreen == glm::ivec2(Platform::Screen::width(), Platform::Screen::height())) return;
    ApplyAsync().Forget();
}

}  // namespace MyProject
