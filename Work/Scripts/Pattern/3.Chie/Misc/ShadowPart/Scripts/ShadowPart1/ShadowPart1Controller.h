#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
class WorkShadowPart1PatternMaster;
class WorkTaskChoiceCountPatternMaster;
}  // namespace MyProject

namespace MyProject::ShadowPart::ShadowPart1 {

// An illustration with one of its parts drawn as a shadow at its place, and part cards beside it; the
// child drags the card of that part onto the shadow. Another card is a miss and goes home.
class ShadowPart1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkTaskChoiceCountPatternMaster>;
    using PatternTable = MasterTableObject<WorkShadowPart1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the first task or pattern that cannot be played: a
    // task without patterns, naming one the table lacks, of fewer than two cards, or more cards than a
    // pattern's layout holds or than it has wrong parts besides its own.
    static void Check(const TaskTable& tasks, const std::string& tasksName, const PatternTable& patterns, const std::string& patternsName);
    // The wrong part names of a pattern that may stand as cards: all but its own part.
    static std::vector<std::string> WrongParts(const WorkShadowPart1PatternMaster& pattern);

    Platform::Ref<Platform::SpriteRenderer> m_illustrationSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shadowSpriteRenderer;
    Platform::Ref<DraggableSpriteCard> m_draggableSpriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    PLATFORM_FIELDS(ShadowPart1Controller, m_illustrationSpriteRenderer, m_shadowSpriteRenderer, m_draggableSpriteCardSource, m_dragTutorial,
                    m_tweenCheckmark, m_dropComponent, m_tweenSpriteCorrect)

private:
    IWorkMixScene* m_scene = nullptr;
    std::vector<DraggableSpriteCard*> m_cards;
};

}  // namespace MyProject::ShadowPart::ShadowPart1
