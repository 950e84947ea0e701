#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePictureDraw.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern5/SpritePanel.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::SelectPattern5 {

// One or two pictures of a thing at the left, two at the right; one picture stands on both sides and the
// child draws a line from it at the left to it at the right.
class SelectPattern5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // A task shows at most as many pictures at the left as there are left panels.
    SelectPattern::Needs Needs() const;

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<SpritePanel>> m_leftSpritePanels;
    std::vector<Platform::Ref<SpritePanel>> m_rightSpritePanels;
    // Left 1, left 2, right 1, right 2.
    std::vector<Platform::Ref<SpritePanel>> m_spritePanels;
    Platform::Ref<DragTutorial> m_dragTutorial;
    PLATFORM_FIELDS(SelectPattern5Controller, m_dragConnectComponent, m_leftSpritePanels, m_rightSpritePanels, m_spritePanels, m_dragTutorial)

private:
    Platform::Task<> AnswerAsync(SpritePanel* start, SpritePanel* end, DragConnectComponentLine* line, bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
};

}  // namespace MyProject::SelectPattern5
