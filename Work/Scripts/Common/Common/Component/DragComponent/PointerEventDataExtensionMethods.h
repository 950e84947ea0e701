#pragma once
#include <glm/vec2.hpp>

namespace Platform {
class Camera;
class PointerEventData;
}  // namespace Platform

// The pointer of an event as a point on the world's z = 0 plane.
namespace MyProject::PointerEventDataExtensionMethods {

// Through the main camera.
glm::vec2 GetWorldPosition(const Platform::PointerEventData& eventData);
glm::vec2 GetWorldPosition(const Platform::PointerEventData& eventData, const Platform::Camera* camera);
float GetWorldPositionX(const Platform::PointerEventData& eventData);
float GetWorldPositionY(const Platform::PointerEventData& eventData);

}  // namespace MyProject::PointerEventDataExtensionMethods
