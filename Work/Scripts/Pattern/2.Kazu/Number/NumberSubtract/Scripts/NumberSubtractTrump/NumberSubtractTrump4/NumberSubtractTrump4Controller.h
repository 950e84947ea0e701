/*
 * Declares the component behind a screen with a whole card, one known part and a slot for the
 * other part. SetupAsync prepares the screen, with CreateChoiceNumbers giving the offered numbers,
 * and a right drop leads to AnswerAsync. The references it holds are handed to the shared
 * missing-card code during setup or animated while the answer is read.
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
// Naming the type is enough for the shared_ptr parameter below; code that reads the screen's
// members has to include its full definition.
struct Screen;
}

namespace MyProject::NumberSubtractTrump::NumberSubtractTrump4 {

// A whole and one part as cards: the child drags the card of the other part, one of two, into the slot.
class NumberSubtractTrump4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // 1 and 2 for a whole of 2 when they hold the result; otherwise the row's choices around the result.
    static std::vector<int> CreateChoiceNumbers(const WorkRow& row, int firstNumber, int resultNumber);

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<NumberTrumpMissingCard::Screen> screen, bool isLeftHanded, std::string andVoice,
                                 DraggableSpriteCard* card);

    Platform::Ref<DropComponent> m_dropComponent;
    // The order matters: entry 0 is the whole and entry 1 the known part. The answer reads both
    // with at(), which throws std::out_of_range when the list is shorter.
    std::vector<Platform::Ref<SetSpriteComponent>> m_trumpPanels;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_andText;
    Platform::Ref<DraggableSpriteCard> m_trumpCardSource;
    // Its node goes to Place together with the dropped card, and it stands for the result when the
    // formula is read.
    Platform::Ref<TweenJumpOneShot> m_parent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_trumpCardLayoutSpacings = 3.2f;
    PLATFORM_FIELDS(NumberSubtractTrump4Controller, m_dropComponent, m_trumpPanels, m_equalText, m_andText, m_trumpCardSource, m_parent, m_dragTutorial,
                    m_tweenCheckmark, m_trumpCardLayoutSpacings)
};

}  // namespace MyProject::NumberSubtractTrump::NumberSubtractTrump4
