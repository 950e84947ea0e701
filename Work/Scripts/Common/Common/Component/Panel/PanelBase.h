#pragma once
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/Panel/IPanel.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkVoicePlayer;
}

namespace MyProject::Particle3 {

// What the visible panels share: a button that reads the panel's voice, the feedback and the dot.
// A panel whose content is missing is hidden.
class PanelBase : public Sorvel::CacheableBehaviour, public IPanel {
public:
    const std::string& Text() const override { return m_textValue; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }
    const PanelTarget& Target() const override { return m_target; }
    void SetText(std::string text) { m_textValue = std::move(text); }
    void SetVoiceFileName(std::string voiceFileName) { m_voiceFileName = std::move(voiceFileName); }
    void SetTarget(PanelTarget target) { m_target = std::move(target); }

    void StopAnswer() override;
    void PlayAnswer(bool isCorrect) override;
    MyProject::DragConnectDot* DragConnectDot() const;

protected:
    // Stores the values and shows the panel exactly when it has content; true when it has.
    bool Store(std::string text, std::string voiceFileName, PanelTarget target, bool hasContent);
    // A tap reads voiceFileName on the work's player (which stops its previous voice).
    void SetTapVoice(IWorkVoicePlayer* workVoicePlayer);
    // Equal texts, compared by bytes.
    bool IsSameText(const IPanel* other) const { return other != nullptr && other->Text() == m_textValue; }

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<MyProject::DragConnectDot> m_dragConnectDot;

private:
    std::string m_textValue;
    std::string m_voiceFileName;
    PanelTarget m_target;

public:
    PLATFORM_FIELDS(PanelBase, m_button, m_tweenSpriteCorrect, m_dragConnectDot)
};

}  // namespace MyProject::Particle3
