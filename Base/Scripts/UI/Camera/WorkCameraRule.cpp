/*
 * Sets the background colour of the camera on its own node once, in Awake, and does nothing when
 * the node has no camera.
 */
#include "Base/Scripts/UI/Camera/WorkCameraRule.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkCameraRule, WorkCameraRule);

void WorkCameraRule::Awake() {
    if (auto* camera = GetNode()->GetComponent<Platform::Camera>()) camera->SetBackgroundColor(BackgroundColor());
}

}  // namespace MyProject
