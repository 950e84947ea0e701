#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Render/Camera.h"

namespace Sorvel::CameraExtensionMethods {

// The screen position's z is the distance from the camera.
inline glm::vec2 ScreenToWorldPoint2D(const Platform::Camera* self, const glm::vec3& position) {
    const glm::vec3 world = EngineObjectGuard::Require(self).ScreenToWorldPoint(position);
    return {world.x, world.y};
}

}  // namespace Sorvel::CameraExtensionMethods
