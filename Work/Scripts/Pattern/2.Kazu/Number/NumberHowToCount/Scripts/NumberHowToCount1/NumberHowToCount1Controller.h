#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountRules.h"

namespace MyProject {
class HowToCountTypeNumberMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberHowToCount::NumberHowToCount1 {

// The pictures of a count and the count in digits: the child may tap the pictures to count them aloud
// with the counter, and picks the count's reading among three. A wrong reading is one miss.
class NumberHowToCount1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr TaskRule TASK_RULE{2, false, 0, false};
    static constexpr float PEOPLE_SCALE = 0.75f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    Platform::Ref<Platform::TextBase> m_numberText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_spriteButtonLayoutSpacing = 2.0f;
    float m_textButtonLayoutSpacing = 2.125f;

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    HowToCountType m_kind = HowToCountType::NONE;
    std::vector<const HowToCountTypeNumberMaster*> m_choices;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;

public:
    PLATFORM_FIELDS(NumberHowToCount1Controller, m_numberText, m_spriteButtonSource, m_textButtonSource, m_spriteButtonLayoutSpacing,
                    m_textButtonLayoutSpacing)
};

}  // namespace MyProject::NumberHowToCount::NumberHowToCount1
