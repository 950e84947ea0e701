/*
 * Sets the camera on its own node to the base size once, in Awake; a later change of size is not
 * undone.
 */
#include "Base/Scripts/UI/Camera/MainCameraRule.h"
#include <cmath>
#include "Base/Scripts/UI/Camera/CameraConst.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MainCameraRule, MainCameraRule);

void MainCameraRule::Awake() {
    auto* camera = GetNode()->GetComponent<Platform::Camera>();
    if (!camera) return;
    // 5.4005 stays as it is, 5.41 is set back to 5.4.
    if (std::fabs(camera->orthographicSize() - CameraConst::BASE_CAMERA_SIZE) >= 0.001f)
        camera->SetOrthographicSize(CameraConst::BASE_CAMERA_SIZE);
}

}  // namespace MyProject
