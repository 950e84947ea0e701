/*
 * Mutes the three players on construction and restores them in Dispose from the settings read
 * beforehand. The destructor restores nothing, so the owner has to call Dispose.
 */
#include "Base/Scenes/WorkAgingScene/Scripts/Scope/VolumeScope.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

VolumeScope::VolumeScope()
    : m_bgmVolume(OptionSaveDataManager::BgmVolume()), m_seVolume(OptionSaveDataManager::SeVolume()), m_voiceVolume(OptionSaveDataManager::VoiceVolume()) {
    if (BgmPlayer::Instance()) BgmPlayer::SetOptionVolume(0.0f);
    SePlayer::SetOptionVolume(0.0f);
    VoicePlayer::SetOptionVolume(0.0f);
}

void VolumeScope::Dispose() {
    if (m_isDisposed) return;
    // Set before the checks below, so a first call that returns early still uses up the one
    // restore.
    m_isDisposed = true;
    const Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    if (!engine || !engine->IsPlaying()) return;
    // As at start-up: the setting over 100. A missing player ends the restoring there.
    if (!BgmPlayer::Instance()) return;
    // A saved setting of 70 becomes 0.7.
    BgmPlayer::SetOptionVolume(static_cast<float>(m_bgmVolume) / 100.0f);
    if (!SePlayer::Instance()) return;
    SePlayer::SetOptionVolume(static_cast<float>(m_seVolume) / 100.0f);
    if (!VoicePlayer::Instance()) return;
    VoicePlayer::SetOptionVolume(static_cast<float>(m_voiceVolume) / 100.0f);
}

}  // namespace MyProject
