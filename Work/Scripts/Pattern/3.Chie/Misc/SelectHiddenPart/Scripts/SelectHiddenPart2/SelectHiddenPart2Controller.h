#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/Common/HiddenPartDraw.h"

namespace MyProject {
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::SelectHiddenPart::SelectHiddenPart2 {

// Part of a picture beside the place of its missing part, and two cards, each the missing part of a
// picture of the pattern; the card of the shown picture dragged onto the place is right. A wrong card
// is the card's own miss and goes back. Tables "tasks" and "patterns".
class SelectHiddenPart2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int CARD_COLUMNS = 2;
    static constexpr int CARD_SORTING_ORDER = 5;
    // The one task that shows the hand hint.
    static constexpr int TUTORIAL_TASK_ID = 51;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const CommonSpriteMaster* CorrectPicture() const { return m_correct; }

    Platform::Ref<DraggableSpriteCard> m_draggableSpriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::SpriteRenderer> m_shadowSpriteRenderer;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<SetLocalScaleComponent> m_setLocalScaleComponent;
    glm::vec2 m_spriteEntityLayoutSpacing{3.6f, 3.6f};
    PLATFORM_FIELDS(SelectHiddenPart2Controller, m_draggableSpriteCardSource, m_dragTutorial, m_shadowSpriteRenderer, m_tweenCheckmark,
                    m_dropComponent, m_setLocalScaleComponent, m_spriteEntityLayoutSpacing)

private:
    Platform::Task<> AnswerAsync(DraggableSpriteCard* draggableSpriteCard);

    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_correct = nullptr;
    std::vector<DraggableSpriteCard*> m_cards;
};

}  // namespace MyProject::SelectHiddenPart::SelectHiddenPart2
