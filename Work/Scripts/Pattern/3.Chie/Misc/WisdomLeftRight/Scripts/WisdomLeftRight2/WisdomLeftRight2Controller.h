#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight2/SpritePanel.h"

namespace MyProject {

class IWorkMixScene;

namespace WisdomLeftRight2 {

// The child carries a picture to the left or to the right place; a drop on the other place is the
// card's own miss and the card comes back.
class WisdomLeftRight2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DraggableSpriteCard> m_spriteCard;
    // Index 0 the left place, 1 the right place.
    std::vector<Platform::Ref<SpritePanel>> m_spritePanels;
    Platform::Ref<DragTutorial> m_dragTutorial;
    PLATFORM_FIELDS(WisdomLeftRight2Controller, m_spriteCard, m_spritePanels, m_dragTutorial)

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    SpritePanel* m_correct = nullptr;
};

}  // namespace WisdomLeftRight2
}  // namespace MyProject
