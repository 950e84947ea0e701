#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWhichShadowDouble/Scripts/Common/ShadowChoices.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWhichShadowDouble/Scripts/Common/ShadowSprite.h"

namespace MyProject {
class IWorkMixScene;
class WorkSelectWhichShadowDouble2PatternMaster;
}  // namespace MyProject

namespace MyProject::SelectWhichShadowDouble::SelectWhichShadowDouble2 {

// One turned shadow and buttons of pictures of much the same outline, one of them the shadow's; a
// right tap turns the shadow upright and fades its picture in.
class SelectWhichShadowDouble2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using PatternTable = MasterTableObject<WorkSelectWhichShadowDouble2PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task or pattern the screen could not play: fewer
    // than two buttons or more than maxBoard, no picture set, or a set of fewer than two different
    // catalogue pictures.
    static void Check(const TaskTable& tasks, const std::string& tasksName, const PatternTable& patterns, const std::string& patternsName, int maxBoard);

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    Platform::Ref<SelectWhichShadow::ShadowSprite> m_shadowSprite;
    Platform::Ref<Platform::Node> m_rotateBase;
    float m_rotateDuration = 0.5f;
    float m_spriteButtonLayoutSpacing = 2.9f;
    LayoutArea m_spriteButtonMaxColumnRowData{2, 2};
    PLATFORM_FIELDS(SelectWhichShadowDouble2Controller, m_spriteButtonSource, m_shadowSprite, m_rotateBase, m_rotateDuration, m_spriteButtonLayoutSpacing,
                    m_spriteButtonMaxColumnRowData)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    Pictures m_choices;
    const CommonSpriteMaster* m_hidden = nullptr;
    std::shared_ptr<Board> m_board;
};

}  // namespace MyProject::SelectWhichShadowDouble::SelectWhichShadowDouble2
