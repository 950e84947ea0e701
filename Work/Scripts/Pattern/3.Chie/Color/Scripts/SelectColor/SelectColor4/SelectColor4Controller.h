#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor4/ColorPanel.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

namespace SelectColor4 {

// One or two pictures on the left, two colour names on the right; the child draws a line from the
// picture to the name of its colour.
class SelectColor4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectColor::RowNeeds Needs();

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    // The two picture panels, then the two name panels.
    std::vector<Platform::Ref<ColorPanel>> m_colorPanels;
    Platform::Ref<DragTutorial> m_dragTutorial;
    PLATFORM_FIELDS(SelectColor4Controller, m_dragConnectComponent, m_colorPanels, m_dragTutorial)

private:
    Platform::Task<> AnswerAsync(ColorPanel* start, ColorPanel* end, DragConnectComponentLine* line, bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<ColorPanel*> m_panels;
};

}  // namespace SelectColor4
}  // namespace MyProject
