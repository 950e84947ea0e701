#pragma once
#include <memory>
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
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureUtils.h"

namespace MyProject {

class IWorkMixScene;
class WorkSamplePictureMaze1PatternMaster;
class WorkTaskChoiceCountPatternMaster;

namespace SelectDifferentPicture {

// Choice buttons that all show the same window of one picture of a look-alike pair but one, which shows
// that window of the other picture; no names. A common button is a miss.
// Tables "tasks" (counts and pattern ids) and "patterns" (the pairs and their window).
class SelectDifferentPicture1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task or pattern: a count outside 1 to maxChoices, a
    // task without patterns or naming one the table lacks, a pair whose windows could not be told apart.
    static void Check(const MasterTableObject<WorkTaskChoiceCountPatternMaster>& tasks, const std::string& tasksName,
                      const MasterTableObject<WorkSamplePictureMaze1PatternMaster>& patterns, const std::string& patternsName, int maxChoices);

    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButtonWithCheckmark> m_choiceButtonSource;
    SamplePictureUtils m_utils;
    glm::vec2 m_layoutSpacing{3.7f, 3.9f};
    LayoutArea m_maxColumnRowData{4, 2};
    PLATFORM_FIELDS(SelectDifferentPicture1Controller, m_choiceButtonSource, m_utils, m_layoutSpacing, m_maxColumnRowData)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    int m_oddIndex = 0;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
};

}  // namespace SelectDifferentPicture
}  // namespace MyProject
