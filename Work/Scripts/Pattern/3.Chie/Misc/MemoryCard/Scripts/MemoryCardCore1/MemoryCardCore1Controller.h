#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Component/MemoryCard/MemoryCardComponent.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardCore1/MemoryCardDraw.h"

namespace MyProject {
class WorkVoicePlayer;
}

namespace MyProject::MemoryCard::MemoryCardCore1 {

// A row of cards to memorise; the memory button turns one face down and the child picks its picture
// among the choices. The row's picker draws the cards; its "look" says whether they are catalogue
// pictures (tinted cards, named choices, the name spoken) or playing cards (plain, no name, silent).
class MemoryCardCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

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
    PLATFORM_FIELDS(MemoryCardCore1Controller, m_memoryButton, m_memoryCardSource, m_choiceButtonSource, m_memoryButtonBase, m_choiceButtonBase,
                    m_memoryCardLayoutSpacing, m_choiceButtonLayoutSpacing, m_hideRotateDuration, m_hideRotateEase, m_showRotateDuration,
                    m_showRotateEase, m_colorTypes)

private:
    struct Context;
    Platform::Task<> OnClickMemoryButton(std::shared_ptr<Context> context);
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index);
};

}  // namespace MyProject::MemoryCard::MemoryCardCore1
