/*
 * Keeps the text, voice and target that the derived panels match by, and runs their feedback and
 * tap voice. A derived Setup calls Store first and goes on to SetTapVoice only if it returns true.
 */
#include "Work/Scripts/Common/Common/Component/Panel/PanelBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::Particle3 {

void PanelBase::StopAnswer() {
    // Stopping without a feedback component does nothing, whereas PlayAnswer throws.
    if (auto* tween = m_tweenSpriteCorrect.Get()) tween->Stop();
}

void PanelBase::PlayAnswer(bool isCorrect) {
    TweenSpriteCorrect* tween = m_tweenSpriteCorrect.Get();
    if (!tween) throw Platform::NullReferenceException();
    tween->PlayAnswer(isCorrect);
}

MyProject::DragConnectDot* PanelBase::DragConnectDot() const { return m_dragConnectDot.Get(); }

bool PanelBase::Store(std::string text, std::string voiceFileName, PanelTarget target, bool hasContent) {
    m_textValue = std::move(text);
    m_voiceFileName = std::move(voiceFileName);
    m_target = std::move(target);
    GetNode()->SetActive(hasContent);
    return hasContent;
}

void PanelBase::SetTapVoice(IWorkVoicePlayer* workVoicePlayer) {
    ButtonEvent* button = m_button.Get();
    if (!button) return;
    // The voice name is copied now, so a later SetVoiceFileName does not reach this tap. The
    // player is held as a bare pointer and must outlive the handler.
    button->SetOnClick([workVoicePlayer, voice = m_voiceFileName] {
        if (workVoicePlayer) workVoicePlayer->Play(voice);
    });
}

}  // namespace MyProject::Particle3
