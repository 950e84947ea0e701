#pragma once
#include <array>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject::NumberAdditionFormula::NumberAdditionFormula3 {

// A formula stands with its three numbers; the child drags picture cards onto them one after the
// other, top card first. Then the addends' pictures slide together and are counted with the total's.
class NumberAdditionFormula3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<DraggableNumberSpriteCard*>& NumberCards() const { return m_numberCards; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, DraggableNumberSpriteCard* card);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_plusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;  // left number, right number, total
    Platform::Ref<DraggableNumberSpriteCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenFadeInOneShot> m_leftRightSpriteButtonParent;  // where the addends' pictures gather, fading in
    float m_numberCardLayoutSpacings = 0.375f;
    // The gathered grid: the card template's picture grid.
    int m_gatherColumn = 3;
    glm::vec2 m_gatherLayoutSpacing{0.8f, 0.8f};
    float m_gatherScale = 0.4f;
    PLATFORM_FIELDS(NumberAdditionFormula3Controller, m_leftNumberText, m_plusText, m_rightNumberText, m_equalText, m_totalNumberText,
                    m_dropComponents, m_numberCardSource, m_dragTutorial, m_leftRightSpriteButtonParent,
                    m_numberCardLayoutSpacings, m_gatherColumn, m_gatherLayoutSpacing, m_gatherScale)

    std::vector<DraggableNumberSpriteCard*> m_numberCards;
};

}  // namespace MyProject::NumberAdditionFormula::NumberAdditionFormula3
