/*
 * Turns an event's screen position into a world point; the other overloads and the X and Y helpers
 * all end in the one that takes a camera.
 */
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CameraExtensionMethods.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject::PointerEventDataExtensionMethods {

glm::vec2 GetWorldPosition(const Platform::PointerEventData& eventData) { return GetWorldPosition(eventData, Platform::Camera::main()); }

glm::vec2 GetWorldPosition(const Platform::PointerEventData& eventData, const Platform::Camera* camera) {
    return Sorvel::CameraExtensionMethods::ScreenToWorldPoint2D(camera, {eventData.position, 0.0f});
}

// X and Y each convert the whole point, so a caller that needs both does less work with one
// GetWorldPosition call.
float GetWorldPositionX(const Platform::PointerEventData& eventData) { return GetWorldPosition(eventData).x; }
float GetWorldPositionY(const Platform::PointerEventData& eventData) { return GetWorldPosition(eventData).y; }

}  // namespace MyProject::PointerEventDataExtensionMethods
