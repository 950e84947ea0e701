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

namespace MyProject::NumberCoordinate::NumberCoordinate4 {

// An empty table whose every cell is a button: the child taps the named cell and the hidden treasure
// pops up there. A wrong cell is a miss: its row and column labels shake.
class NumberCoordinate4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int cellIndex);

    Platform::Ref<Platform::Node> m_offsetTransform;
    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRendererSource;
    // Pops in from scale 0; its picture below keeps the picture's own scale.
    Platform::Ref<Platform::Node> m_treasureParent;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<ButtonEvent> m_answerButtonSource;
    Platform::Ref<HighlightSpriteRenderers> m_highlightSpriteRenderers;
    TreasureSpriteSetting m_spriteSetting;
    float m_layoutSpacing = 1.0f;
    std::vector<float> m_offsets;
    std::vector<float> m_scales;
    PLATFORM_FIELDS(NumberCoordinate4Controller, m_offsetTransform, m_borderSpriteRendererSource, m_treasureParent, m_characterTextSource,
                    m_answerButtonSource, m_highlightSpriteRenderers, m_spriteSetting, m_layoutSpacing, m_offsets, m_scales)
};

}  // namespace MyProject::NumberCoordinate::NumberCoordinate4
