#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShape4/ShapePanel.h"

namespace MyProject {
class WorkSelectShape1Master;
class WorkVoicePlayer;
namespace SelectShape {
struct RowNeeds;
}
}  // namespace MyProject

namespace MyProject::SelectShape4 {

// One or two pictures at the left, two shapes at the right; the child draws a line from the picture to the
// shape it has. Exactly one pair matches; a line to another shape is one miss.
class SelectShape4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // A, the asked shape; B, the other picture's; C, the other shape panel's: three different shapes.
    struct Draw {
        ShapeType a = ShapeType::NONE, b = ShapeType::NONE, c = ShapeType::NONE;
        int count = 1;
    };
    static Draw DrawTask(const WorkSelectShape1Master& row);
    static SelectShape::RowNeeds Needs();

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<ShapePanel>> m_leftColorPanels;
    std::vector<Platform::Ref<ShapePanel>> m_rightColorPanels;
    std::vector<Platform::Ref<ShapePanel>> m_colorPanels;
    Platform::Ref<DragTutorial> m_dragTutorial;
    PLATFORM_FIELDS(SelectShape4Controller, m_dragConnectComponent, m_leftColorPanels, m_rightColorPanels, m_colorPanels, m_dragTutorial)

private:
    Platform::Task<> AnswerAsync(ShapePanel* start, ShapePanel* end, DragConnectComponentLine* line, bool isCorrect);
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<ShapePanel*> m_panels;
};

}  // namespace MyProject::SelectShape4
