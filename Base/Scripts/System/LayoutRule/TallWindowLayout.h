#pragma once
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// A screen in a window taller than it is wide: the canvas scales from a narrow reference, so a phone
// held upright keeps touch-sized targets, the rects take the places the scene gives them for that
// shape and the grids (each an IHasColumns, or a layout grid of a fixed column count) take fewer
// columns: m_tallColumns, or the grid's own count in m_gridTallColumns where one is given (0 for none).
// Back in a wide window everything returns to what the scene authored.
class TallWindowLayout final : public Platform::Component {
public:
    // Where one rect stands in a tall window.
    struct Place {
        Platform::Ref<Platform::RectTransform> m_target;
        glm::vec2 m_anchorMin{0.5f, 0.5f};
        glm::vec2 m_anchorMax{0.5f, 0.5f};
        glm::vec2 m_anchoredPosition{0.0f, 0.0f};
        glm::vec2 m_sizeDelta{100.0f, 100.0f};
        // For a group laid out inside at its own size, as a row of panels.
        glm::vec2 m_scale{1.0f, 1.0f};
        PLATFORM_RECORD(Place, m_target, m_anchorMin, m_anchorMax, m_anchoredPosition, m_sizeDelta, m_scale)
    };

    static bool IsTall(int width, int height) { return height > width; }
    bool Tall() const { return m_tall; }
    int TallColumns() const { return m_tallColumns; }

    // Called after the places and the grids' columns changed at a change of the window's shape.
    void SetOnReflowed(std::function<void()> action) { m_onReflowed = std::move(action); }

    void Awake() override;
    void Update() override;

private:
    struct Authored {
        Platform::RectTransform* target = nullptr;
        glm::vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, scale;
    };
    void Apply(bool tall);

    glm::vec2 m_tallReferenceResolution{840.0f, 1300.0f};
    int m_tallColumns = 2;
    std::vector<Platform::Ref<Platform::Component>> m_grids;
    std::vector<int> m_gridTallColumns;
    std::vector<Place> m_places;

    bool m_tall = false;
    std::vector<Authored> m_authored;
    std::vector<int> m_wideColumns;
    std::function<void()> m_onReflowed;

public:
    PLATFORM_FIELDS(TallWindowLayout, m_tallReferenceResolution, m_tallColumns, m_grids, m_gridTallColumns, m_places)
};

}  // namespace MyProject
