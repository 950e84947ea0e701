#pragma once
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"

namespace MyProject {

// Every canvas draws at order 0 and scales from 1920 x 1080 in the expand mode; authored values
// that differ are corrected once, at start.
class CanvasRule final : public Platform::Component {
public:
    static constexpr int ORDER_IN_LAYER = 0;
    // The canvas scaler's expand mode.
    static constexpr int SCREEN_MATCH_MODE = 1;
    static constexpr glm::vec2 REFERENCE_RESOLUTION{1920.0f, 1080.0f};

    // NullReferenceException without a canvas or a canvas scaler on the node.
    void Start() override;
};

}  // namespace MyProject
