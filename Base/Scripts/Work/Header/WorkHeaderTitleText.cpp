/*
 * Puts a task's title in the header and speaks it on demand. SetTitleText stores the voice files
 * along with the text but plays nothing; a later speech, from the speaker button or a caller,
 * plays the stored list. A speech first silences the other voices, then starts its own and runs
 * the speaker animation for the length the player reports. The free functions at the end forward
 * to the title that a scene holds.
 */
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include <cmath>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/UI/Speaker/TweenSpeaker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Header/IHasWorkHeaderTitleText.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkHeaderTitleText, WorkHeaderTitleText);

void WorkHeaderTitleText::Initialize() {
    // Reached from Awake and from the set, speech and stop operations, so the speaker button works
    // even if a title is set before Awake; the guard keeps it to one wiring.
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (auto* speaker = m_speakerButton.Get()) {
        Platform::Ref<WorkHeaderTitleText> self(this);
        speaker->SetOnClick([self] {
            if (auto* s = self.Get()) s->SpeechTitleText();
        });
    }
}

bool WorkHeaderTitleText::IsPlayingHeaderVoice() const {
    // Judged by the speaker animation, not by the player. The animation starts only when the voice
    // length is known, so a speech still being prepared does not count yet, and without a speaker
    // the answer is false.
    auto* speaker = m_tweenSpeaker.Get();
    return speaker && speaker->IsPlaying();
}

void WorkHeaderTitleText::SetTitleText(const std::string& titleText, const std::string& voiceFileName) {
    SetTitleText(titleText, std::vector<std::string>{voiceFileName});
}

void WorkHeaderTitleText::SetTitleText(const std::string& titleText, const std::vector<std::string>& voiceFileNames) {
    Initialize();
    // The old title's voice is stopped before its list is replaced, so it does not run on under
    // the new text.
    if (auto* player = m_workVoicePlayer.Get()) player->StopWithoutSignal();
    m_voiceFileNames = voiceFileNames;
    if (auto* text = m_titleText.Get()) TextKatakanaRubyUtils::SetTextAndExpandRuby(text, titleText, m_rubySettingAsset);
}

void WorkHeaderTitleText::SpeechTitleText() {
    Initialize();
    // Not awaited, so the caller learns nothing of the start; one that needs to know awaits
    // SpeechTitleTextAsync instead.
    SpeechTitleTextAsync().Forget();
}

Platform::Task<> WorkHeaderTitleText::SpeechTitleTextAsync() {
    Initialize();
    // Has to go out before PlayAsync: the title voice is among those the signal stops, so sending
    // it later would cut off the new speech.
    Sorvel::MessageBroker::Send(StopWorkVoiceSignal{});
    if (m_voiceFileNames.empty()) co_return;
    auto* player = m_workVoicePlayer.Get();
    if (!player) co_return;
    Platform::Ref<WorkHeaderTitleText> self(this);
    Platform::Task<float> play = player->PlayAsync(m_voiceFileNames, true);
    const float length = co_await std::move(play);
    // A length of practically 0, such as 0.00005, means there is nothing to animate for. This uses
    // only the local value, so it can come before the check on self.
    if (std::abs(length) < 0.0001f) co_return;
    // Members are read from here on, so a header destroyed during the wait ends the routine as
    // cancelled.
    if (!self) throw Platform::OperationCanceledException();
    if (auto* speaker = m_tweenSpeaker.Get()) speaker->Play(length);
}

void WorkHeaderTitleText::StopSpeechTitleText(bool isWithoutSignal) {
    Initialize();
    // The flag concerns the player alone; the speaker animation stops either way.
    if (auto* player = m_workVoicePlayer.Get()) player->Stop(isWithoutSignal);
    if (auto* speaker = m_tweenSpeaker.Get()) speaker->Stop();
}

namespace IHasWorkHeaderTitleTextExtensionMethods {
bool IsPlayingHeaderVoice(IHasWorkHeaderTitleText& self) { return self.WorkHeaderTitleText().IsPlayingHeaderVoice(); }
void SetTitleText(IHasWorkHeaderTitleText& self, const std::string& titleText, const std::string& voiceFileName) {
    self.WorkHeaderTitleText().SetTitleText(titleText, voiceFileName);
}
void SetTitleText(IHasWorkHeaderTitleText& self, const std::string& titleText, const std::vector<std::string>& voiceFileNames) {
    self.WorkHeaderTitleText().SetTitleText(titleText, voiceFileNames);
}
void SpeechTitleText(IHasWorkHeaderTitleText& self) { self.WorkHeaderTitleText().SpeechTitleText(); }
void StopSpeechTitleText(IHasWorkHeaderTitleText& self) { self.WorkHeaderTitleText().StopSpeechTitleText(); }
void StopSpeechTitleText(IHasWorkHeaderTitleText& self, bool isWithoutSignal) {
    self.WorkHeaderTitleText().StopSpeechTitleText(isWithoutSignal);
}
}  // namespace IHasWorkHeaderTitleTextExtensionMethods

}  // namespace MyProject
