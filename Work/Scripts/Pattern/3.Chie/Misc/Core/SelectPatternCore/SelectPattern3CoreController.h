#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class ILoadableSprite;
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::SelectPattern3Core {

// A sample picture over a drop target and a row of picture cards; the child drags the card of the
// sample's row onto the target. Rows are told apart by instance. The caller shuffles, sets the title
// after the setup and keeps the rows alive for the task; the core judges the drops and answers the host.
class SelectPattern3CoreController final : public Sorvel::CacheableBehaviour {
public:
    // The list must hold the right row (else the set-up fails naming it); the sample and the hint use
    // its first place. Fails when a picture does not load.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const ILoadableSprite* correctSpriteMaster,
                                std::vector<const ILoadableSprite*> spriteMasters);

    const std::vector<const ILoadableSprite*>& SpriteMasters() const { return m_spriteMasters; }
    const std::vector<DraggableSpriteCard*>& Cards() const { return m_cards; }

    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<TweenFadeOutOneShot> m_tweenFadeOutOneShot;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_spriteCardLayoutSpacing = 3.0f;
    PLATFORM_FIELDS(SelectPattern3CoreController, m_sampleSpriteRenderer, m_tweenSpriteCorrect, m_tweenFadeOutOneShot, m_dropComponent,
                    m_spriteCardSource, m_dragTutorial, m_spriteCardLayoutSpacing)

private:
    Platform::Task<> AnswerAsync(DraggableSpriteCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::vector<const ILoadableSprite*> m_spriteMasters;
    std::vector<DraggableSpriteCard*> m_cards;
};

}  // namespace MyProject::SelectPattern3Core
