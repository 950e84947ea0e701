#pragma once
#include <functional>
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

namespace Platform {
class Sprite;
}
namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkWisdomSameSprite1Master;
}  // namespace MyProject

namespace MyProject::WisdomSameSprite1 {

// A thing of the task: its index among the drawn things, its catalogue row and its picture.
struct CommonSpriteData {
    int index = 0;
    const CommonSpriteMaster* row = nullptr;
    std::shared_ptr<Platform::Sprite> sprite;
};

// One panel of picture buttons.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    using OnClick = std::function<void(SpriteButtonWithCheckmark*, const CommonSpriteMaster*)>;
    void Setup(const std::vector<glm::vec2>& layoutPositions, const std::vector<CommonSpriteData>& commonSpriteDatas, bool isPlaySe,
               OnClick onClick);

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;

    PLATFORM_FIELDS(SpritePanel, m_spriteButtonSource)
};

// Two panels of the things of one category, the second lacking one; the child taps the missing thing.
// The full panel stands on the child's handed side. Table "tasks": the things of the full panel.
class WisdomSameSprite1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task: fewer than two things or more than eleven,
    // or more than a category holds.
    static void Check(const MasterTableObject<WorkWisdomSameSprite1Master>& tasks, const std::string& tasksName);

private:
    Platform::Task<> AnswerAsync(SpriteButtonWithCheckmark* button, const CommonSpriteMaster* row);

    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_correct = nullptr;
    std::vector<SpritePanel*> m_panels;

    Platform::Ref<SpritePanel> m_spritePanelSource;
    float m_spritePanelLayoutSpacing = 8.6f;
    float m_spriteButtonLayoutSpacing = 1.6f;
    LayoutArea m_maxColumnRowData{4, 4};

public:
    PLATFORM_FIELDS(WisdomSameSprite1Controller, m_spritePanelSource, m_spritePanelLayoutSpacing, m_spriteButtonLayoutSpacing, m_maxColumnRowData)
};

}  // namespace MyProject::WisdomSameSprite1
