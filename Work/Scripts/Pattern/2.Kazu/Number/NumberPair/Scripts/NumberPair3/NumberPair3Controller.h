#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"

namespace MyProject::NumberPair::NumberPair3 {

// Six picture cards (three pictures, each twice) and three panels of two places; the child makes three
// different pairs of two different pictures. Every drop is judged on its own.
class NumberPair3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DraggableSpriteCard* card);

    // The panel's picture; its two drop places are under it.
    Platform::Ref<Platform::SpriteRenderer> m_panelSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_panelLayoutSpacing = 5.625f;
    float m_spriteCardLayoutSpacing = 2.5f;
    std::vector<CommonSpriteColorType> m_colorTypes;
    PLATFORM_FIELDS(NumberPair3Controller, m_panelSource, m_spriteCardSource, m_dragTutorial, m_panelLayoutSpacing, m_spriteCardLayoutSpacing,
                    m_colorTypes)
};

}  // namespace MyProject::NumberPair::NumberPair3
