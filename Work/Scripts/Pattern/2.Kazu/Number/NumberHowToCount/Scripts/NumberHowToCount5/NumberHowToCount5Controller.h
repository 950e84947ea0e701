#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {
class HowToCountTypeNumberMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberHowToCount::NumberHowToCount5 {

// One picture showing a number of things; the child picks the count's reading among three. A wrong
// reading is one miss. The pictures of a task come without repeat within the work scene.
class NumberHowToCount5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int WRONG_READINGS = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.125f;

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    HowToCountType m_kind = HowToCountType::NONE;
    std::vector<const HowToCountTypeNumberMaster*> m_choices;

public:
    PLATFORM_FIELDS(NumberHowToCount5Controller, m_spriteRenderer, m_textButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::NumberHowToCount::NumberHowToCount5
