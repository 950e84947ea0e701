#pragma once
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomReversi/Scripts/WisdomReversi1/BoardPieces.h"

namespace MyProject {

class IWorkMixScene;
class WorkTaskPatternMaster;

namespace WisdomReversi1 {

// A board of stones (●) and stars (☆): the child touches every star that lies between two stones.
// Which stars those are the stage file says; a right star turns over to its answer face, a wrong
// one is a miss, and the task ends when the last right star is found.
class WisdomReversi1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkTaskPatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table, the task and the pattern of the first task without a
    // pattern, whose stage is missing or cannot be played, or whose board height has no scale.
    static void Validate(const TaskTable& tasks, const std::string& tableName, const TextAssetsSetting& stages, size_t scaleCount);

    TextAssetsSetting m_textAssetsSetting;
    Platform::Ref<Platform::Node> m_boardParent;
    Platform::Ref<BoardUnit> m_boardUnitSource;
    Platform::Ref<BlackStone> m_blackStoneSource;
    Platform::Ref<WhiteStone> m_whiteStoneSource;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    float m_layoutSpacing = 1.2f;
    // Board scale by board height, from three rows.
    std::vector<float> m_scales;
    std::vector<CommonSpriteColorType> m_colorTypes;
    CommonSpriteColorType m_correctColorType = CommonSpriteColorType::NONE;
    PLATFORM_FIELDS(WisdomReversi1Controller, m_textAssetsSetting, m_boardParent, m_boardUnitSource, m_blackStoneSource, m_whiteStoneSource,
                    m_tweenSpriteCorrects, m_layoutSpacing, m_scales, m_colorTypes, m_correctColorType)

private:
    Platform::Task<> AnswerAsync(bool isCorrect, WhiteStone* star);

    IWorkMixScene* m_scene = nullptr;
    std::vector<WhiteStone*> m_toFind;
};

}  // namespace WisdomReversi1
}  // namespace MyProject
