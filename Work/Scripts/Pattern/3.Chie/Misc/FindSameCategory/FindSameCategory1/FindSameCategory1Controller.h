#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryTable.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

// Five pictures of one group above a row of choices; the child taps every choice of that group (or,
// the other way round, every choice not of it). The screen names the group after the last one.
class FindSameCategory1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // One centred row of choices fits the work area.
    static constexpr int MAX_CHOICES = 5;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::TextMesh> m_messageText;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    Platform::Ref<SpriteButtonWithCheckmark> m_sampleSpriteButtonSource;
    Platform::Ref<SpriteButtonWithCheckmark> m_choiceSpriteButtonSource;
    float m_sampleLayoutSpacing = 2.6f;
    float m_choiceLayoutSpacing = 3.3f;
    PLATFORM_FIELDS(FindSameCategory1Controller, m_messageText, m_charTweenerJump, m_sampleSpriteButtonSource, m_choiceSpriteButtonSource,
                    m_sampleLayoutSpacing, m_choiceLayoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    FindSameCategory::Tables m_tables;
    const CommonSpriteSubCategoryMaster* m_group = nullptr;
    bool m_isSame = true;
    std::string m_closingText;
    FindSameCategory::Problem m_problem;
    std::vector<SpriteButtonWithCheckmark*> m_sampleButtons;
    std::vector<SpriteButtonWithCheckmark*> m_choiceButtons;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
};

}  // namespace MyProject
