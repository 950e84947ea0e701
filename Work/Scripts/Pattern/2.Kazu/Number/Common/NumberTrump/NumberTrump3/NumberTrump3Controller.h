/*
 * Declares the component for the missing-result task and a static helper that makes its choices
 * from a row, usable without an instance. SetupAsync builds the screen and AnswerAsync runs when
 * the right card is dropped. The panels are referenced in two ways: as a list for pictures and
 * taps, and one by one for the jumps of the reading.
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
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class WorkRow;
}

namespace MyProject::NumberTrumpMissingCard {
// A forward declaration is enough, since this header only passes a shared_ptr to it; code that
// reads the screen needs NumberTrumpMissingCard.h.
struct Screen;
}

namespace MyProject::NumberTrump::NumberTrump3 {

// The first card minus the second card: the child drags the card of the result, among three, into the slot.
class NumberTrump3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The row's choices around the result (NumberSubtractRowPicker::ChoiceNumbers).
    static std::vector<int> CreateChoiceNumbers(const WorkRow& row, int resultNumber);

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<NumberTrumpMissingCard::Screen> screen, DraggableSpriteCard* card);

    Platform::Ref<SetSpriteComponent> m_firstTrumpPanel;
    Platform::Ref<Platform::TextBase> m_symbolText;
    Platform::Ref<SetSpriteComponent> m_secondTrumpPanel;
    Platform::Ref<Platform::TextBase> m_equalText;
    // Only the panels in this list get a picture and a tap handler; m_firstTrumpPanel and
    // m_secondTrumpPanel are used just to jump in the reading.
    std::vector<Platform::Ref<SetSpriteComponent>> m_trumpPanels;
    Platform::Ref<DraggableSpriteCard> m_trumpCardSource;
    Platform::Ref<DropComponent> m_dropComponent;
    // The placed card is hung under this node, so the closing effect on it carries the card along.
    Platform::Ref<TweenJumpOneShot> m_parent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    // Optional: placing a card skips it when it is null.
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_trumpCardLayoutSpacing = 3.25f;
    PLATFORM_FIELDS(NumberTrump3Controller, m_firstTrumpPanel, m_symbolText, m_secondTrumpPanel, m_equalText, m_trumpPanels, m_trumpCardSource,
                    m_dropComponent, m_parent, m_dragTutorial, m_tweenCheckmark,
                    m_trumpCardLayoutSpacing)
};

}  // namespace MyProject::NumberTrump::NumberTrump3
