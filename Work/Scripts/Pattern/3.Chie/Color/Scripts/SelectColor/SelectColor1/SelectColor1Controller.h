#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"
#include "Work/Scripts/Common/Common/Component/AnswerButton/AnswerButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class CommonSpriteColorMaster;
class IWorkMixScene;
class WorkVoicePlayer;

// One picture of a thing; the child taps the name of its colour.
class SelectColor1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // What every row of the table must allow with this many answer buttons.
    static SelectColor::RowNeeds Needs(size_t buttonCount);

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButton;
    std::vector<Platform::Ref<NumberSelectObject2::AnswerButton>> m_answerButtons;
    PLATFORM_FIELDS(SelectColor1Controller, m_spriteButton, m_answerButtons)

private:
    Platform::Task<> AnswerAsync(NumberSelectObject2::AnswerButton* button, const CommonSpriteColorMaster* color);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const CommonSpriteColorMaster* m_correct = nullptr;
};

}  // namespace MyProject
