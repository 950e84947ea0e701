#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateTable.h"

namespace MyProject::NumberCoordinate::NumberCoordinate2 {

// Treasures lie in the named position's row and column; the child taps the one at the position. A wrong
// treasure is a miss: its own row and column labels shake.
class NumberCoordinate2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index);

    Platform::Ref<Platform::Node> m_offsetTransform;
    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRendererSource;
    Platform::Ref<ButtonEvent> m_treasureButtonSource;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<HighlightSpriteRenderers> m_highlightSpriteRenderers;
    TreasureSpriteSetting m_spriteSetting;
    float m_layoutSpacing = 1.0f;
    std::vector<float> m_offsets;
    std::vector<float> m_scales;
    PLATFORM_FIELDS(NumberCoordinate2Controller, m_offsetTransform, m_borderSpriteRendererSource, m_treasureButtonSource, m_characterTextSource,
                    m_highlightSpriteRenderers, m_spriteSetting, m_layoutSpacing, m_offsets, m_scales)
};

}  // namespace MyProject::NumberCoordinate::NumberCoordinate2
