#pragma once
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Component/MemoryCard/MemoryCardComponent.h"

namespace MyProject::MemoryCard {

// What the card memory screens' templates set alike: the memory button and its group, the card and
// choice sources and their group, spacing, the turns and the colours the cards are tinted from.
class MemoryCardScreenBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Ref<ButtonEvent> m_memoryButton;
    Platform::Ref<MemoryCardComponent> m_memoryCardSource;
    Platform::Ref<ButtonEvent> m_choiceButtonSource;
    Platform::Ref<Platform::Node> m_memoryButtonBase;
    Platform::Ref<Platform::Node> m_choiceButtonBase;
    float m_memoryCardLayoutSpacing = 3.0f;
    float m_choiceButtonLayoutSpacing = 3.0f;
    float m_hideRotateDuration = 0.5f;
    Platform::Ease m_hideRotateEase = Platform::Ease::OutSine;
    float m_showRotateDuration = 0.5f;
    Platform::Ease m_showRotateEase = Platform::Ease::OutSine;
    std::vector<CommonSpriteColorType> m_colorTypes;
    PLATFORM_FIELDS(MemoryCardScreenBase, m_memoryButton, m_memoryCardSource, m_choiceButtonSource, m_memoryButtonBase, m_choiceButtonBase,
                    m_memoryCardLayoutSpacing, m_choiceButtonLayoutSpacing, m_hideRotateDuration, m_hideRotateEase, m_showRotateDuration,
                    m_showRotateEase, m_colorTypes)
};

}  // namespace MyProject::MemoryCard
