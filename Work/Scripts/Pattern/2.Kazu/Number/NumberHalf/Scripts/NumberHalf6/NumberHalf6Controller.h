#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberHalf::NumberHalf6 {

// A group of pictures and one box: the child takes pictures into the box one at a time until the box
// and the group hold the same number. A picture in the box stays there; no drop is wrong.
class NumberHalf6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The totals its rows may ask, checked when the rows load.
    static constexpr TotalRule TOTAL_RULE = TotalRule::Even;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DraggableSpriteCard* card);

    Platform::Ref<Platform::Node> m_totalCountParent;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<DragTutorial> m_dragTutorial;
    std::vector<Platform::Ref<TweenCheckmark>> m_tweenCheckmarks;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRenderer;
    glm::vec2 m_spriteCardLayoutSpacings{1.2f, 1.2f};
    PLATFORM_FIELDS(NumberHalf6Controller, m_totalCountParent, m_spriteCardSource, m_dropComponent, m_totalNumberText, m_leftNumberText, m_dragTutorial,
                    m_tweenCheckmarks, m_arrowSpriteRenderer, m_spriteCardLayoutSpacings)
};

}  // namespace MyProject::NumberHalf::NumberHalf6
