#pragma once
#include <vector>
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::SameOutline::SameOutline2 {

// A frame, the outline of a catalogue picture, and three picture cards of three groups: the child drags
// the one whose outline it is onto it. A wrong card is a miss and slides home; the hand shows the drag
// on task ids 6, 56, ... No task table: the pictures come from the whole catalogue.
class SameOutline2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(DraggableSpriteCard* card);

    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_correct = nullptr;
    std::vector<DraggableSpriteCard*> m_cards;
    std::vector<const CommonSpriteMaster*> m_cardPictures;

    Platform::Ref<Platform::LineRenderer> m_outlineLineRenderer;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DragTutorial> m_dragTutorial;
    LayoutArea m_spriteCardMaxColumnRowData{3, 1};
    float m_spriteCardLayoutSpacing = 3.0f;

public:
    PLATFORM_FIELDS(SameOutline2Controller, m_outlineLineRenderer, m_dropComponent, m_spriteCardSource, m_tweenCheckmark, m_dragTutorial,
                    m_spriteCardMaxColumnRowData, m_spriteCardLayoutSpacing)
};

}  // namespace MyProject::SameOutline::SameOutline2
