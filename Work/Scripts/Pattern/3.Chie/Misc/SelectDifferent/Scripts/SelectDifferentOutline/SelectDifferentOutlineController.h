#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Spline/SplineContainer.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkShadowSame1PatternMaster;
class WorkTaskChoiceCountPatternMaster;

namespace SelectDifferentOutline {

// Choice buttons that show one picture of a look-alike pair on all but one button, as its outline in one
// colour (the row's "look" outline: the pictures fade in over their lines once the odd one is found) or as
// its black shadow (shadow: the shadows turn into the pictures). A common button is a miss.
// Tables "tasks" (counts and pattern ids) and "patterns" (the pairs of pictures).
class SelectDifferentOutlineController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task or pattern: a count outside 1 to maxChoices, a
    // task without patterns or naming one the table lacks, a pair of one picture or of one the catalogue lacks.
    static void Check(const MasterTableObject<WorkTaskChoiceCountPatternMaster>& tasks, const std::string& tasksName,
                      const MasterTableObject<WorkShadowSame1PatternMaster>& patterns, const std::string& patternsName, int maxChoices);

    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButtonWithCheckmark> m_choiceButtonSource;
    Platform::Ref<Platform::SplineContainer> m_splineContainer;
    glm::vec2 m_layoutSpacing{3.7f, 3.9f};
    LayoutArea m_maxColumnRowData{4, 2};
    int m_segments = 192;
    std::vector<CommonSpriteColorType> m_colorTypes;
    PLATFORM_FIELDS(SelectDifferentOutlineController, m_choiceButtonSource, m_splineContainer, m_layoutSpacing, m_maxColumnRowData, m_segments,
                    m_colorTypes)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    bool m_isShadow = false;
    const CommonSpriteMaster* m_odd = nullptr;
    std::vector<const CommonSpriteMaster*> m_entries;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
};

}  // namespace SelectDifferentOutline
}  // namespace MyProject
