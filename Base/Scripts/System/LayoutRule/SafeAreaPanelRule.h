#pragma once
#include "Base/Scripts/System/LayoutRule/SafeAreaPanel.h"
#include "Platform/Core/Component.h"

namespace MyProject {

// Every safe-area panel keeps clear of the left, right and bottom edges (the top follows the screen)
// and stays at least 36 pixels in from the sides.
class SafeAreaPanelRule final : public Platform::Component {
public:
    static constexpr int CONTROL_EDGES = static_cast<int>(SafeAreaPanel::Edge::LEFT) | static_cast<int>(SafeAreaPanel::Edge::RIGHT) |
                                        static_cast<int>(SafeAreaPanel::Edge::BOTTOM);
    static SafeAreaPanel::Margin MINIMUM_MARGIN() { return SafeAreaPanel::Margin(36.0f, 0.0f, 36.0f, 0.0f); }

    // NullReferenceException without a safe-area panel on the node.
    void Apply();
    void Awake() override { Apply(); }
};

}  // namespace MyProject
