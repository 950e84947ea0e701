/*
 * Declares a task component that is set up through IWorkMixPatternBase: SetupAsync is the entry
 * point, and two private tasks carry the steps that follow it. The public members are the
 * adjustable side, the object references and tween values named in PLATFORM_FIELDS at the end. The
 * private ones are the state of one running task and stay out of that list.
 */
#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class CommonSpriteColorMaster;
class IWorkMixScene;
class WorkVoicePlayer;

namespace BasicStudyColor2 {

// One large patch of one colour; a touch grows it, shows its name and speaks it, which answers the task.
class BasicStudyColor2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::SpriteRenderer> m_colorSpriteRenderer;
    Platform::Ref<ButtonEvent> m_colorButton;
    Platform::Ref<Platform::TextMesh> m_guideText;
    Platform::Ref<Platform::TextMesh> m_colorText;
    Platform::Ref<TweenTextInOut> m_tweenTextInOut;
    Platform::Ref<TweenSpriteCorrect> m_textTweenSpriteCorrect;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    // OutBack runs past its end value before settling, so a scale tweened from 1 with these
    // defaults is briefly larger than 1.15.
    float m_scaleEndValue = 1.15f;
    float m_scaleDuration = 0.3f;
    float m_scaleDelay = 0.0f;
    Platform::Ease m_scaleEase = Platform::Ease::OutBack;
    float m_fadeDelay = 0.0f;
    float m_fadeDuration = 0.3f;
    Platform::Ease m_fadeEase = Platform::Ease::Linear;
    float m_afterDelay = 0.2f;

private:
    Platform::Task<> AnswerAsync();
    Platform::Task<> PlayOutAsync();

    // Not owned, and neither is m_scene below; both are null until assigned, so they must not be
    // read before then.
    const CommonSpriteColorMaster* m_color = nullptr;
    // A shared_ptr can hold a type that is only forward declared, so this header needs no include
    // for WorkVoicePlayer.
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    IWorkMixScene* m_scene = nullptr;
    bool m_isTouched = false;

public:
    // A public member added above belongs in this list too.
    PLATFORM_FIELDS(BasicStudyColor2Controller, m_colorSpriteRenderer, m_colorButton, m_guideText, m_colorText, m_tweenTextInOut, m_textTweenSpriteCorrect,
                    m_tweenSpriteCorrect, m_charTweenerJump, m_scaleEndValue, m_scaleDuration, m_scaleDelay, m_scaleEase, m_fadeDelay, m_fadeDuration,
                    m_fadeEase, m_afterDelay)
};

}  // namespace BasicStudyColor2
}  // namespace MyProject
