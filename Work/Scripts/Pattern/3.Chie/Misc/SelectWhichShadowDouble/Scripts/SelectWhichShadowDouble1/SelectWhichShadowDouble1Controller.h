#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWhichShadowDouble/Scripts/Common/ShadowChoices.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWhichShadowDouble/Scripts/Common/ShadowSprite.h"

namespace MyProject {
class IWorkMixScene;
class WorkSelectWhichShadowDouble1PatternMaster;
}  // namespace MyProject

namespace MyProject::SelectWhichShadowDouble::SelectWhichShadowDouble1 {

// Two shadows of two different pictures; the child finds both among picture buttons, the others of
// other picture groups. A found picture fades in over its shadow; the task ends with the second.
class SelectWhichShadowDouble1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using PatternTable = MasterTableObject<WorkSelectWhichShadowDouble1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task or pattern the screen could not play: fewer
    // than two buttons or more than maxBoard, fewer than two hidden pictures, a picture the catalogue
    // lacks or one listed twice, or too few other pictures for a board.
    static void Check(const TaskTable& tasks, const std::string& tasksName, const PatternTable& patterns, const std::string& patternsName, int maxBoard);
    // The pictures other buttons may show beside the hidden ones: one per group, of a category, of
    // neither hidden picture's group.
    static Pictures OtherCandidates(const Pictures& hidden);

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    std::vector<Platform::Ref<SelectWhichShadow::ShadowSprite>> m_shadowSprites;
    float m_spriteButtonLayoutSpacing = 2.9f;
    LayoutArea m_spriteButtonMaxColumnRowData{3, 2};
    PLATFORM_FIELDS(SelectWhichShadowDouble1Controller, m_spriteButtonSource, m_shadowSprites, m_spriteButtonLayoutSpacing, m_spriteButtonMaxColumnRowData)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    Pictures m_choices;
    Pictures m_hidden;
    std::shared_ptr<Board> m_board;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
};

}  // namespace MyProject::SelectWhichShadowDouble::SelectWhichShadowDouble1
