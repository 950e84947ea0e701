/*
 * Declares the component for the screen that asks for a cell's position by text buttons. The
 * serialized fields supply the templates and measures that setup turns into a table, a treasure
 * and a column of buttons. What belongs to a single task is kept apart in Context, which setup
 * creates and each answer receives.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateTable.h"

namespace MyProject::NumberCoordinate::NumberCoordinate1 {

// The treasure lies in one cell; the child picks the button that names its position among positions
// of the same row or column. A wrong button is a miss and stays tappable.
class NumberCoordinate1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Defined in the source file; a shared pointer to it needs only this declaration here.
    struct Context;
    // The context is passed by value so that the running answer holds its own share of it across
    // its waits.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* button);

    Platform::Ref<Platform::Node> m_offsetTransform;
    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRendererSource;
    Platform::Ref<Platform::SpriteRenderer> m_treasureSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<HighlightSpriteRenderers> m_highlightSpriteRenderers;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    TreasureSpriteSetting m_spriteSetting;
    // Used for the table and for the highlight bands alike, so that the bands fit the cells.
    float m_layoutSpacing = 1.0f;
    float m_textButtonLayoutSpacing = 1.5f;
    // Offsets and scales are looked up by the longer side of the table less one: 5 columns by 3
    // rows uses entry 4 of both, so each list must reach that far.
    std::vector<float> m_offsets;
    std::vector<float> m_scales;
    PLATFORM_FIELDS(NumberCoordinate1Controller, m_offsetTransform, m_borderSpriteRendererSource, m_treasureSpriteRenderer, m_characterTextSource,
                    m_highlightSpriteRenderers, m_textButtonSource, m_spriteSetting, m_layoutSpacing, m_textButtonLayoutSpacing, m_offsets, m_scales)
};

}  // namespace MyProject::NumberCoordinate::NumberCoordinate1
