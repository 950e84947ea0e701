#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/Common/HiddenPartDraw.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SelectHiddenPart::SelectHiddenPart3 {

// A left and a right picture, each showing its half, from one picture twice or from two pictures of
// the pattern; the yes (same) button says they join, the no (different) button that they do not. The
// pressed button's word (the row's "yes_voice" or "no_voice") is spoken, right or wrong; on a right
// answer the halves slide together. Tables "tasks" and "patterns".
class SelectHiddenPart3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr float SLIDE_SECONDS = 1.0f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    bool IsSame() const { return m_isSame; }

    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shadowSpriteRenderer;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    PLATFORM_FIELDS(SelectHiddenPart3Controller, m_sampleSpriteRenderer, m_shadowSpriteRenderer, m_sameButton, m_differentButton,
                    m_tweenFadeInOneShot)

private:
    Platform::Task<> AnswerAsync(bool isCorrect, bool isYes, Platform::Component* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::string m_yesVoice;
    std::string m_noVoice;
    bool m_isSame = false;
};

}  // namespace MyProject::SelectHiddenPart::SelectHiddenPart3
