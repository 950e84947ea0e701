#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountRules.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount3/TextButton.h"

namespace MyProject {
class HowToCountTypeNumberMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberHowToCount::NumberHowToCount3 {

// One picture and the numbers 1 to 10 read with its counter, one of them with a wrong counter: the
// child taps the wrongly read number. Tapping a rightly read one is a miss.
class NumberHowToCount3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr TaskRule TASK_RULE{0, true, 1, true};
    static constexpr int NUMBER_COUNT = 10;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Counters of the ten numbers 1 to 10: right nine times and wrong once, at a random place.
    static std::vector<HowToCountType> Kinds(HowToCountType right, HowToCountType wrong);

private:
    Platform::Task<> AnswerAsync(const HowToCountTypeNumberMaster* reading, TextButton* button);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<TextButton> m_textButtonSource;
    std::vector<Platform::Color> m_textButtonColors;
    glm::vec2 m_textButtonLayoutSpacing{6.0f, 1.4f};

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    HowToCountType m_wrongKind = HowToCountType::NONE;

public:
    PLATFORM_FIELDS(NumberHowToCount3Controller, m_spriteRenderer, m_textButtonSource, m_textButtonColors, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::NumberHowToCount::NumberHowToCount3
