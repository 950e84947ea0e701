/*
 * Holds the option settings as plain values that start at their defaults and can be turned into
 * JSON and back. Setters store the number as given, without limiting it, and the amount getters
 * derive a playback factor from it on each call. Nothing here touches a file; saving is up to the
 * owner of the record.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "Base/Scripts/System/SaveData/ParentalGateDialogType.h"

namespace MyProject {

// The option settings: three volumes in percent, playback in silent mode, the parental-gate type.
class OptionSaveData final {
public:
    // These feed the member initialisers below, so a newly built record is the default one;
    // ResetToDefault relies on that.
    static constexpr int32_t DEFAULT_VOLUME_BGM = 50;
    static constexpr int32_t DEFAULT_VOLUME_SE = 100;
    static constexpr int32_t DEFAULT_VOLUME_VOICE = 100;
    static constexpr bool DEFAULT_IS_PLAY_AUDIO_ON_SILENT_MODE = false;
    static constexpr MyProject::ParentalGateDialogType DEFAULT_PARENTAL_GATE_DIALOG_TYPE = MyProject::ParentalGateDialogType::NORMAL;

    int32_t BgmVolume() const { return m_bgmVolume; }
    int32_t SeVolume() const { return m_seVolume; }
    int32_t VoiceVolume() const { return m_voiceVolume; }
    bool IsPlayAudioOnSilentMode() const { return m_isPlayAudioOnSilentMode; }
    // The enum is written with its namespace because this getter has the same name and hides it
    // inside the class.
    MyProject::ParentalGateDialogType ParentalGateDialogType() const { return m_parentalGateDialogType; }
    void SetBgmVolume(int32_t v) { m_bgmVolume = v; }
    void SetSeVolume(int32_t v) { m_seVolume = v; }
    void SetVoiceVolume(int32_t v) { m_voiceVolume = v; }
    void SetIsPlayAudioOnSilentMode(bool v) { m_isPlayAudioOnSilentMode = v; }
    void SetParentalGateDialogType(MyProject::ParentalGateDialogType v) { m_parentalGateDialogType = v; }

    // The cast comes before the division to keep the fraction: 50 gives 0.5, where integer
    // division would give 0.
    float BgmVolumeAmount() const { return static_cast<float>(m_bgmVolume) / 100.0f; }
    float SeVolumeAmount() const { return static_cast<float>(m_seVolume) / 100.0f; }
    float VoiceVolumeAmount() const { return static_cast<float>(m_voiceVolume) / 100.0f; }

    void ResetToDefault();

    std::string ToJson() const;
    static std::optional<OptionSaveData> FromJson(std::string_view text);

private:
    int32_t m_bgmVolume = DEFAULT_VOLUME_BGM;
    int32_t m_seVolume = DEFAULT_VOLUME_SE;
    int32_t m_voiceVolume = DEFAULT_VOLUME_VOICE;
    bool m_isPlayAudioOnSilentMode = DEFAULT_IS_PLAY_AUDIO_ON_SILENT_MODE;
    MyProject::ParentalGateDialogType m_parentalGateDialogType = DEFAULT_PARENTAL_GATE_DIALOG_TYPE;
};

}  // namespace MyProject
