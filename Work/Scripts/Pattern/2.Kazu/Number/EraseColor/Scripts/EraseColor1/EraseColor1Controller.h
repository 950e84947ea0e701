#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Common/Common/Utils/SquareSpriteSetting.h"

namespace MyProject {
class WorkNumberEraseColor1Master;
class WorkNumberEraseColor1PatternMaster;
class HowToCountTypeNumberMaster;
}  // namespace MyProject

namespace MyProject::EraseColor::EraseColor1 {

struct GridData {
    int blockCount;
    int column;
    int row;
};

// Blocks of three colours on a grid: the child taps the colour whose blocks must vanish for the asked
// number of blocks to remain. Every colour that leaves that many is right. The kind of its work row:
// "tasks" gives each task's block count, "patterns" how a count splits into the three colours.
class EraseColor1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static const std::array<std::array<CommonSpriteColorType, 3>, 9> COLOR_TYPES_DATAS;
    // The two 9-block grids 3 x 4 and 4 x 3 stand twice: they are drawn twice as often.
    static const std::array<GridData, 30> GRID_DATAS;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The grids of a block count (the same entry again where it is listed twice).
    static std::vector<GridData> GridsOf(int blockCount);
    // Blocks left when group index (0 to 2) is erased.
    static int Remaining(const WorkNumberEraseColor1PatternMaster& pattern, int index);
    // Whether erasing group index (0 to 2) leaves the asked number: a tie between two groups makes both right.
    static bool IsRight(const WorkNumberEraseColor1PatternMaster& pattern, int index, int asked);
    // The load check, naming the table and the row: a task count off the grids (6 to 15) or without a
    // pattern, a group index off 0 to 2, a pattern whose counts do not add up (or a group left empty, or three
    // equal groups: no wrong colour),
    // a number left that has no reading with the counter こ (or no voice of it).
    static void Check(const std::string& taskPath, std::span<const WorkNumberEraseColor1Master> tasks, const std::string& patternPath,
                      std::span<const WorkNumberEraseColor1PatternMaster> patterns, std::span<const HowToCountTypeNumberMaster> readings);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* button);

    Platform::Ref<Platform::SpriteRenderer> m_blockSource;
    Platform::Ref<Platform::SpriteRenderer> m_borderSource;
    Platform::Ref<ClickableCharacterText> m_answerButtonSource;
    SquareSpriteSetting m_spriteSetting;
    TweenJumpSetting m_tweenJumpSetting;
    float m_answerButtonLayoutSpacing = 2.0f;
    PLATFORM_FIELDS(EraseColor1Controller, m_blockSource, m_borderSource, m_answerButtonSource, m_spriteSetting, m_tweenJumpSetting,
                    m_answerButtonLayoutSpacing)
};

}  // namespace MyProject::EraseColor::EraseColor1
