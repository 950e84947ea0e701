/*
 * Declares the component that sets up one three-card drag task and answers the cards placed.
 * SetupAsync is the public way in; AnswerAsync takes a card with its slot index and the Context
 * shared by the whole task. The references and the spacing are all named in PLATFORM_FIELDS, so
 * the component is fitted out from its field data and not by a constructor.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::NumberTrump::NumberTrump1 {

// The formula stands in numbers: the child drags three playing cards, one after the other, each onto
// the number it shows.
class NumberTrump1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Left incomplete here: a shared_ptr to it can still be passed around, which keeps the task's
    // state out of this header.
    struct Context;
    // The context comes by value, so the coroutine owns a share and the state outlives its
    // suspensions.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int slotIndex, DraggableSpriteCard* card);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_symbolText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    std::vector<Platform::Ref<TweenJumpOneShot>> m_parents;
    Platform::Ref<DraggableSpriteCard> m_trumpCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_numberCardLayoutSpacings = 0.375f;
    PLATFORM_FIELDS(NumberTrump1Controller, m_leftNumberText, m_symbolText, m_rightNumberText, m_equalText, m_totalNumberText, m_numberTexts,
                    m_dropComponents, m_parents, m_trumpCardSource, m_dragTutorial,
                    m_numberCardLayoutSpacings)
};

}  // namespace MyProject::NumberTrump::NumberTrump1
