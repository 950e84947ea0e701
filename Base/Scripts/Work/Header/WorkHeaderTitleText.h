#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Base/Scripts/UI/Speaker/TweenSpeaker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// The task's title across the header: katakana with its hiragana reading above, the recorded voice,
// a speaker button that replays it and a speaker that pulses while it plays.
class WorkHeaderTitleText final : public Sorvel::CacheableBehaviour, public IWorkHeaderTitleText {
public:
    bool IsPlayingHeaderVoice() const override;
    void SetTitleText(const std::string& titleText, const std::string& voiceFileName) override;
    void SetTitleText(const std::string& titleText, const std::vector<std::string>& voiceFileNames) override;
    void SpeechTitleText() override;
    void StopSpeechTitleText() override { StopSpeechTitleText(true); }
    void StopSpeechTitleText(bool isWithoutSignal) override;
    // The speech routine itself; ends once the voices have started (and the speaker with them).
    Platform::Task<> SpeechTitleTextAsync();

    const std::vector<std::string>& VoiceFileNames() const { return m_voiceFileNames; }
    Platform::Text* TitleText() const { return m_titleText.Get(); }
    ButtonEvent* SpeakerButton() const { return m_speakerButton.Get(); }

    Platform::Ref<Platform::Text> m_titleText;
    RubySettingAsset m_rubySettingAsset;
    Platform::Ref<TweenSpeaker> m_tweenSpeaker;
    Platform::Ref<ButtonEvent> m_speakerButton;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;

protected:
    void Awake() override { Initialize(); }

private:
    void Initialize();
    bool m_isInitialized = false;
    std::vector<std::string> m_voiceFileNames;
    PLATFORM_FIELDS(WorkHeaderTitleText, m_titleText, m_rubySettingAsset, m_tweenSpeaker, m_speakerButton, m_workVoicePlayer)
};

}  // namespace MyProject
