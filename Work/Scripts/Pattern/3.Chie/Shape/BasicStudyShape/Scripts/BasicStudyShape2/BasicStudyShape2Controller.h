#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {
class IWorkMixScene;
class ShapeSpriteMaster;
class WorkBasicStudyShape2Master;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::BasicStudyShape2 {

// A picture of each of the task's shapes, in the order circle, triangle, square, star, heart; a tap
// speaks and shows that shape's name (any number of times). The task ends on the tap that touches the
// last picture not touched yet; nothing is wrong.
class BasicStudyShape2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkBasicStudyShape2Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The task's pictures in shape order, ids without a picture row left out.
    static std::vector<const ShapeSpriteMaster*> Pictures(const WorkBasicStudyShape2Master& row);
    // InvalidOperationException naming the table and task of the first row that shows no picture, or
    // names a picture whose shape is not the column's.
    static void Validate(const TaskTable& tasks, const std::string& path);

    Platform::Ref<SpriteButtonWithCheckmark> m_shapeButtonSource;
    glm::vec2 m_layoutSpacing{3.7f, 3.9f};
    LayoutArea m_maxColumnRowData{3, 2};

private:
    struct Screen;
    Platform::Task<> AnswerAsync(std::shared_ptr<Screen> screen, int index, SpriteButtonWithCheckmark* button);

public:
    PLATFORM_FIELDS(BasicStudyShape2Controller, m_shapeButtonSource, m_layoutSpacing, m_maxColumnRowData)
};

}  // namespace MyProject::BasicStudyShape2
