/*
 * Declares the component for a card addition with one open slot. It holds the scene references and
 * the card spacing, while the state of a running task sits in a Screen shared between the set-up
 * and the answer step.
 */
#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::NumberTrumpMissingCard {
// Declared only: a shared_ptr to an incomplete type may be named in a signature, so this header
// does not need the definition.
struct Screen;
}

namespace MyProject::NumberAdditionTrump::NumberAdditionTrump4 {

// One card and the total in the title: the child drags the card that makes the total, among three,
// into the slot.
class NumberAdditionTrump4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Runs for the right card only. The screen is passed by value, so it lives on in the coroutine
    // frame during the delay before the scene's answer.
    Platform::Task<> AnswerAsync(std::shared_ptr<NumberTrumpMissingCard::Screen> screen, DraggableSpriteCard* card);

    Platform::Ref<SetSpriteComponent> m_firstTrumpPanel;
    Platform::Ref<DraggableSpriteCard> m_trumpCardSource;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<TweenJumpOneShot> m_parent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    // Handed to the shared layout as the spacing of the offered cards; 3.25 is the default.
    float m_trumpCardLayoutSpacing = 3.25f;
    PLATFORM_FIELDS(NumberAdditionTrump4Controller, m_firstTrumpPanel, m_trumpCardSource, m_dropComponent, m_parent, m_dragTutorial, m_tweenCheckmark,
                    m_trumpCardLayoutSpacing)
};

}  // namespace MyProject::NumberAdditionTrump::NumberAdditionTrump4
