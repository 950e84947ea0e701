#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"

namespace MyProject::NumberTrumpOrder::NumberTrumpOrder2 {

// The cards of one suit lie shuffled under a row of empty slots joined by arrows; the child drags each
// card onto the slot of its place in the order (small to large, or large to small by the task's IsLarge),
// in any order. A card on another card's slot is a miss and glides back.
class NumberTrumpOrder2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::Node> m_smallHeader;
    Platform::Ref<Platform::Node> m_largeHeader;
    Platform::Ref<Platform::SpriteRenderer> m_arrowPanelSource;
    Platform::Ref<DraggableSpriteCard> m_trumpCardSource;
    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_trumpPanelLayoutSpacing = 2.6f;
    float m_trumpCardLayoutSpacing = 2.6f;

private:
    struct Screen;
    Platform::Task<> AnswerAsync(std::shared_ptr<Screen> screen, int slotIndex, DropComponent* slot, DraggableSpriteCard* card);

public:
    PLATFORM_FIELDS(NumberTrumpOrder2Controller, m_smallHeader, m_largeHeader, m_arrowPanelSource, m_trumpCardSource, m_dropComponentSource, m_dragTutorial,
                    m_trumpPanelLayoutSpacing, m_trumpCardLayoutSpacing)
};

}  // namespace MyProject::NumberTrumpOrder::NumberTrumpOrder2
