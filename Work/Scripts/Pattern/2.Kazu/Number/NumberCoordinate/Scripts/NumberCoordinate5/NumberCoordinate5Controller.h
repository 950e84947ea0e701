/*
 * Declares a table explored with two selectors, one for the columns and one for the rows.
 * SetupAsync builds the table and wires the buttons; from then on each reported change of a
 * selection runs Refresh and then AnswerAsync. The state between taps lives in the context, while
 * the serialized fields describe the scene's objects and layout.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateTable.h"

namespace MyProject::NumberCoordinate::NumberCoordinate5 {

// Two selectors, one per axis, each stepped forward and back; the selected column and row are lit on
// the table. There is no wrong answer: the task ends once both name the treasure's cell.
class NumberCoordinate5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Throws InvalidOperationException unless each per-axis list has exactly two entries. It
    // completes once the screen is ready and does not wait for the answer.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Axis 0 the columns, 1 the rows.
    static constexpr int kAxes = 2;

private:
    struct Context;
    // Redraws labels, selector texts, bands and markers from the current selections. It changes no
    // selection itself, so it cannot set off another change.
    void Refresh(Context& context);
    // axis is the selector that was just stepped; its label is spoken, and jumps if the task is
    // still unsolved.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int axis);

    Platform::Ref<Platform::Node> m_offsetTransform;
    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRendererSource;
    Platform::Ref<Platform::SpriteRenderer> m_treasureSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    // This list and the other per-axis lists below hold the columns' entry first, then the rows'.
    std::vector<Platform::Ref<ButtonEvent>> m_upButtons;
    std::vector<Platform::Ref<Platform::TextMesh>> m_targetTexts;
    std::vector<Platform::Ref<ButtonEvent>> m_downButtons;
    // Entry 0 is the upright band over the selected column, entry 1 the level band over the
    // selected row.
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_highlightSpriteRenderers;
    // One cell in size, placed where the two bands cross.
    Platform::Ref<Platform::SpriteRenderer> m_highlightCenterSpriteRenderer;
    std::vector<Platform::Ref<Sorvel::UIAgingButton>> m_agingButtons;
    TreasureSpriteSetting m_spriteSetting;
    float m_layoutSpacing = 1.0f;
    std::vector<float> m_offsets;
    std::vector<float> m_scales;
    // Keeps the context alive between taps, since the button handlers hold it only weakly. It is
    // run-time state and so not among the serialized fields.
    std::shared_ptr<Context> m_context;
    PLATFORM_FIELDS(NumberCoordinate5Controller, m_offsetTransform, m_borderSpriteRendererSource, m_treasureSpriteRenderer, m_characterTextSource,
                    m_upButtons, m_targetTexts, m_downButtons, m_highlightSpriteRenderers, m_highlightCenterSpriteRenderer, m_agingButtons, m_spriteSetting,
                    m_layoutSpacing, m_offsets, m_scales)
};

}  // namespace MyProject::NumberCoordinate::NumberCoordinate5
