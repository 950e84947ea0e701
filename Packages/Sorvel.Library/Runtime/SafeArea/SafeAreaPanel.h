#pragma once
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel {

// Margins in screen pixels, in the order left, top, right, bottom.
struct Margin {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    Margin() = default;
    Margin(float left_, float top_, float right_, float bottom_) : left(left_), top(top_), right(right_), bottom(bottom_) {}
    friend bool operator==(const Margin&, const Margin&) = default;
    PLATFORM_RECORD(Margin, left, top, right, bottom)
};

// Keeps its rectangle (a child of a full-screen canvas) inside the screen's safe area on the edges it
// controls, at least the minimum margin away from them; edges it does not control follow the screen.
class SafeAreaPanel final : public Platform::Component {
public:
    enum Edge : int { LEFT = 1, RIGHT = 2, TOP = 4, BOTTOM = 8 };

    int controlEdges() const { return m_controlEdges; }
    void SetControlEdges(int edges) { m_controlEdges = edges; }
    const Margin& minimumMargin() const { return m_minimumMargin; }
    void SetMinimumMargin(const Margin& margin) { m_minimumMargin = margin; }

    // Lays the rectangle out for the current screen now.
    void Apply();

    void OnEnable() override { Apply(); }
    // Again only when the safe area, the screen size or the controlled edges changed since the last time.
    void Update() override;

private:
    int m_controlEdges = LEFT | RIGHT | TOP | BOTTOM;
    Margin m_minimumMargin;
    Platform::Rect m_lastSafeArea{};
    glm::ivec2 m_lastScreen{-1, -1};
    int m_lastEdges = -1;

    PLATFORM_FIELDS(SafeAreaPanel, m_controlEdges, m_minimumMargin)
};

}  // namespace Sorvel
