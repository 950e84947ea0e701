#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryTable.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

// Pictures of one group with one picture of another group among them; the child taps the odd one.
// It shrinks away, the others gather into rows of three and the group is named.
class FindSameCategory3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int GATHER_COLUMNS = 3;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::TextMesh> m_messageText;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    Platform::Ref<TweenTextInOut> m_tweenTextInOut;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    float m_layoutSpacing = 3.2f;
    // The largest layout grid: the rows of a task may not ask for more pictures than it holds.
    int m_maxColumn = 4;
    int m_maxRow = 2;
    float m_tweenCorrectLayoutSpacing = 2.6f;
    float m_tweenCorrectLayoutPositionY = 0.0f;
    PLATFORM_FIELDS(FindSameCategory3Controller, m_messageText, m_charTweenerJump, m_tweenTextInOut, m_spriteButtonSource, m_correctPlayers,
                    m_layoutSpacing, m_maxColumn, m_maxRow, m_tweenCorrectLayoutSpacing,
                    m_tweenCorrectLayoutPositionY)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    FindSameCategory::Tables m_tables;
    const CommonSpriteSubCategoryMaster* m_group = nullptr;
    FindSameCategory::Problem m_problem;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
};

}  // namespace MyProject
