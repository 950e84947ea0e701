/*
 * Compares the canvas and the scaler on its node with the fixed rule at start and calls a setter
 * only where a value differs. The canvas is handled before the scaler is looked up, so a missing
 * scaler throws after the sorting order has been corrected.
 */
#include "Base/Scripts/System/LayoutRule/CanvasRule.h"

#include <glm/geometric.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CanvasRule, CanvasRule);

void CanvasRule::Start() {
    auto* canvas = GetNode()->GetComponent<Platform::Canvas>();
    if (!canvas) throw Platform::NullReferenceException("CanvasRule needs a Canvas on " + GetNode()->Name());
    if (canvas->sortingOrder() != ORDER_IN_LAYER) canvas->SetSortingOrder(ORDER_IN_LAYER);
    auto* scaler = GetNode()->GetComponent<Platform::CanvasScaler>();
    if (!scaler) throw Platform::NullReferenceException("CanvasRule needs a CanvasScaler on " + GetNode()->Name());
    // A width of 1920.01 is off by 0.01, about 1e-4 when squared, and is therefore corrected.
    const glm::vec2 d = scaler->referenceResolution() - REFERENCE_RESOLUTION;
    // The engine's vector equality: equal below a squared distance of 1e-10.
    if (glm::dot(d, d) >= 1e-10f) scaler->SetReferenceResolution(REFERENCE_RESOLUTION);
    // The header holds the mode as a plain int, so the enum type is restored here.
    const auto mode = static_cast<Platform::CanvasScaler::ScreenMatchMode>(SCREEN_MATCH_MODE);
    if (scaler->screenMatchMode() != mode) scaler->SetScreenMatchMode(mode);
}

}  // namespace MyProject
