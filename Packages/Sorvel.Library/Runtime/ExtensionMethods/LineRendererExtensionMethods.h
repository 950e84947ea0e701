#pragma once
#include <memory>
#include <vector>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Core/Color.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class SplineContainer;
}

// Line renderer points, colours and widths in one call. Plain forms need a live receiver.
namespace Sorvel::LineRendererExtensionMethods {

// A new array of the line's points, owned by the caller.
inline std::vector<glm::vec3> GetPositions(const Platform::LineRenderer* self) { return EngineObjectGuard::Require(self).GetPositions(); }
// The point count is not changed: extra points are dropped, missing ones keep their value.
inline void SetPositions(Platform::LineRenderer* self, const std::vector<glm::vec3>& positions) {
    EngineObjectGuard::Require(self).SetPositions(positions);
}
inline void SetColor(Platform::LineRenderer* self, const Platform::Color& color) {
    auto& line = EngineObjectGuard::Require(self);
    line.SetStartColor(color);
    line.SetEndColor(color);
}
inline void SetWidth(Platform::LineRenderer* self, float width) {
    auto& line = EngineObjectGuard::Require(self);
    line.SetStartWidth(width);
    line.SetEndWidth(width);
}
inline void SetMaskInteraction(const std::vector<Platform::LineRenderer*>& self, Platform::SpriteMaskInteraction interaction) {
    for (auto* line : self) EngineObjectGuard::Require(line).SetMaskInteraction(interaction);
}

// Fades the start and end colours together to endValue alpha, from their values when the tween
// starts; r, g, b stay. The tween dies with the line.
Platform::Tween DOFade(Platform::LineRenderer* self, float endValue, float duration);

// The line's points become `segments` samples of the container's spline at t = i / (segments - 1),
// both ends included, with z = 0; in world space when the line draws in world space, otherwise in
// the container's local space. 0 segments leave no points; a single one is the spline's start.
// ArgumentOutOfRangeException for fewer than 0 segments.
void UpdateFromSplineContainer(Platform::LineRenderer* self, const Platform::SplineContainer* container, int segments);

}  // namespace Sorvel::LineRendererExtensionMethods
