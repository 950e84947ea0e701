/*
 * Declares the component for the three-slot number card task: SetupAsync builds it and AnswerAsync
 * runs once for each card placed. Panels and drops are parallel lists indexed by slot, with 0 for
 * the first number, 1 for the second and 2 for the result, so their order in the component's data
 * decides which part of the formula each one is.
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
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberTrump::NumberTrump2 {

// The formula stands as three playing cards: the child drags three number cards, one after the other,
// each under the playing card of its number.
class NumberTrump2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int slotIndex, DraggableNumberCard* card);

    // Needs at least three panels: the reading takes 0, 1 and 2 through at(), which throws on a
    // shorter list.
    std::vector<Platform::Ref<SetSpriteComponent>> m_trumpPanels;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    // May be unset; the set-up then gives no hint.
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::TextBase> m_symbolText;
    Platform::Ref<Platform::TextBase> m_equalText;
    float m_numberCardLayoutSpacings = 0.375f;
    PLATFORM_FIELDS(NumberTrump2Controller, m_trumpPanels, m_dropComponents, m_numberCardSource, m_dragTutorial, m_symbolText, m_equalText,
                    m_numberCardLayoutSpacings)
};

}  // namespace MyProject::NumberTrump::NumberTrump2
