#include "Base/Scripts/UI/Camera/CameraPositionAndSize.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CameraPositionAndSize, CameraPositionAndSize);

Platform::Task<void> CameraPositionAndSize::ApplyAsync() {
    Platform::CancellationToken ct = GetNode()->DestroyToken();
    co_await Platform::NextFrame(ct);
    m_cameraSize.Setup();
    co_await Platform::NextFrame(ct);
    m_cameraPosition.Setup();
}

}  // namespace MyProject
