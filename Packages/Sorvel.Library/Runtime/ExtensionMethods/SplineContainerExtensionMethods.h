/*
 * Moves one knot of a container's spline: the container passes the guard first, then its spline
 * goes by reference to the SplineExtensionMethods function of the same name, which does the edit.
 */
#pragma once
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SplineExtensionMethods.h"
#include "Platform/Spline/SplineContainer.h"

namespace Sorvel::SplineContainerExtensionMethods {

// On the container's (first) spline. Needs a live container.
inline void SetKnotPosition(Platform::SplineContainer* self, int index, const glm::vec3& position) {
    SplineExtensionMethods::SetKnotPosition(EngineObjectGuard::Require(self).spline(), index, position);
}

}  // namespace Sorvel::SplineContainerExtensionMethods
