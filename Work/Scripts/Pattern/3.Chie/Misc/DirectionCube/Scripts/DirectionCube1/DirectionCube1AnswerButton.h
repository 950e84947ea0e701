#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::DirectionCube::DirectionCube1 {

// A choice of the cube work: a small picture of coloured squares, one view of a stack. Registered as
// "DirectionCube1::AnswerButton" beside the other answer buttons.
class AnswerButton final : public Sorvel::CacheableBehaviour {
public:
    // cellCount copies of the cell picture on a centred grid of `width` columns, row 0 at the top; cell k
    // shows only when cells[k] > 0, in colour cells[k] - 1. The grid is scaled for its larger side.
    // InvalidOperationException when the template has no scale for that side.
    void Setup(int width, int height, int cellCount, const std::vector<int>& cells, const std::vector<Platform::Color>& colors,
               std::function<void()> onClick);

    // The cell pictures in grid order, shown or not.
    const std::vector<Platform::SpriteRenderer*>& Cells() const { return m_cells; }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<ButtonEvent> m_button;
    float m_layoutSpacing = 1.0f;
    Platform::Ref<Platform::Node> m_scaleBase;
    // Per grid size: entry k - 1 for a grid whose larger side is k.
    std::vector<float> m_scales;

    std::vector<Platform::SpriteRenderer*> m_cells;

public:
    PLATFORM_FIELDS(AnswerButton, m_spriteRendererSource, m_button, m_layoutSpacing, m_scaleBase, m_scales)
};

}  // namespace MyProject::DirectionCube::DirectionCube1
