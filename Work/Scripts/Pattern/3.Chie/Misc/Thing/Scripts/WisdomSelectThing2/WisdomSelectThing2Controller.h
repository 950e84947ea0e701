#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/Common/ThingTables.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

namespace WisdomSelectThing2 {

// A thing picture and two descriptions to tap: the kind it is and another kind it is not.
class WisdomSelectThing2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Kinds = std::vector<const WorkThingPatternMaster*>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The kinds that may be offered beside a picture of `own`: another kind that does not exclude it.
    static Kinds OtherKinds(const WisdomSelectThing::KindTable& kinds, const WorkThingPatternMaster& own, const std::string& commonSpriteId);

    // The two offered kinds in button order and the picture's own.
    const Kinds& Offered() const { return m_offered; }
    const WorkThingPatternMaster* Correct() const { return m_correct; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    std::vector<Platform::Ref<ClickableCharacterText>> m_textButtons;
    PLATFORM_FIELDS(WisdomSelectThing2Controller, m_spriteRenderer, m_tweenSpriteCorrect, m_textButtons)

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    Kinds m_offered;
    const WorkThingPatternMaster* m_correct = nullptr;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
};

}  // namespace WisdomSelectThing2

}  // namespace MyProject
