#pragma once
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Fits its rect to the screen's safe area on the controlled edges, with minimum margins; applied when
// enabled and again whenever the safe area, the screen size or the edges change.
class SafeAreaPanel final : public Platform::Component {
public:
    enum class Edge : int { LEFT = 1, RIGHT = 2, TOP = 4, BOTTOM = 8 };
    static constexpr int ALL_EDGES = 1 | 2 | 4 | 8;

    struct Margin {
        float Left = 0, Top = 0, Right = 0, Bottom = 0;
        Margin() = default;
        Margin(float left, float top, float right, float bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}
        friend bool operator==(const Margin&, const Margin&) = default;
        PLATFORM_RECORD(Margin, Left, Top, Right, Bottom)
    };

    int ControlEdges() const { return m_controlEdges; }
    void SetControlEdges(int edges) { m_controlEdges = edges; }
    bool IsDisabledExecuteAlways() const { return m_isDisabledExecuteAlways; }
    void SetIsDisabledExecuteAlways(bool value) { m_isDisabledExecuteAlways = value; }
    const Margin& MinimumMargin() const { return m_minimumMargin; }
    void SetMinimumMargin(const Margin& margin) { m_minimumMargin = margin; }

    void Apply(bool isForce);

protected:
    void OnEnable() override { Apply(true); }
    void Update() override { Apply(false); }

private:
    int m_controlEdges = ALL_EDGES;
    bool m_isDisabledExecuteAlways = false;
    Margin m_minimumMargin;
    Platform::Rect m_currentSafeArea{};
    glm::ivec2 m_currentResolution{0, 0};
    int m_currentControlEdges = 0;

public:
    PLATFORM_FIELDS(SafeAreaPanel, m_controlEdges, m_isDisabledExecuteAlways, m_minimumMargin)
};

}  // namespace MyProject
