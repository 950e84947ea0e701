/*
 * Holds the work camera and a callback for the work rectangle, and turns a screen touch into a
 * world position kept inside that rectangle.
 */
#include "Base/Scripts/Work/Common/WorkArea.h"
#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CameraExtensionMethods.h"
#include "Platform/Render/Camera.h"

namespace MyProject {

WorkArea::WorkArea(Platform::Camera* camera, std::function<Platform::Rect()> onGetRect)
    : m_camera(camera), m_onGetRect(std::move(onGetRect)) {}

Platform::Camera* WorkArea::Camera() const { return m_camera.Get(); }

glm::vec2 WorkAreaExtensionMethods::GetTouchPosition(const WorkArea& workArea, glm::vec2 screenPoint, glm::vec2 size) {
    const glm::vec2 world = Sorvel::CameraExtensionMethods::ScreenToWorldPoint2D(Platform::Camera::main(), {screenPoint, 0.0f});
    const Platform::Rect centred = workArea.Rect();
    // Centre form to corner form, then shrunk by the object's size about the same centre.
    const float left = centred.x - centred.width / 2 + size.x / 2;
    // With centre 0, width 10 and size 2, left is -4 and the width 8, so a touch at 7 lands on 4.
    const float bottom = centred.y - centred.height / 2 + size.y / 2;
    // Never below zero, since std::clamp needs its lower bound not to exceed the upper.
    const float width = std::max(0.0f, centred.width - size.x);
    const float height = std::max(0.0f, centred.height - size.y);
    return {std::clamp(world.x, left, left + width), std::clamp(world.y, bottom, bottom + height)};
}

}  // namespace MyProject
