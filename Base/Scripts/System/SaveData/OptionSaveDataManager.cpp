#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"

#include <optional>
#include "Base/Scripts/System/SaveData/OptionSaveData.h"
#include "Base/Scripts/System/SaveData/SaveData.h"

namespace MyProject {

namespace {

struct State {
    OptionSaveData m_data;
    SaveData m_saveData{"オプションセーブデータ", "OptionSaveData"};
};

std::optional<State>& Slot() {
    static std::optional<State> state;
    return state;
}

State& Get() {
    if (!Slot()) Slot().emplace();
    return *Slot();
}

void SaveNow() {
    State& s = Get();
    s.m_saveData.SaveAsync(s.m_data).Forget();
}

}  // namespace

int32_t OptionSaveDataManager::BgmVolume() { return Get().m_data.BgmVolume(); }
int32_t OptionSaveDataManager::SeVolume() { return Get().m_data.SeVolume(); }
int32_t OptionSaveDataManager::VoiceVolume() { return Get().m_data.VoiceVolume(); }
bool OptionSaveDataManager::IsPlayAudioOnSilentMode() { return Get().m_data.IsPlayAudioOnSilentMode(); }
ParentalGateDialogType OptionSaveDataManager::ParentalGateDialogType() { return Get().m_data.ParentalGateDialogType(); }
float OptionSaveDataManager::BgmVolumeAmount() { return Get().m_data.BgmVolumeAmount(); }
float OptionSaveDataManager::SeVolumeAmount() { return Get().m_data.SeVolumeAmount(); }
float OptionSaveDataManager::VoiceVolumeAmount() { return Get().m_data.VoiceVolumeAmount(); }

void OptionSaveDataManager::Load() {
    State& s = Get();
    s.m_data = s.m_saveData.Load<OptionSaveData>();
}

std::string OptionSaveDataManager::LoadJson() { return Get().m_saveData.LoadJson(); }

void OptionSaveDataManager::Save(int32_t bgmVolume, int32_t seVolume, int32_t voiceVolume, bool isPlayAudioOnSilentMode) {
    OptionSaveData& d = Get().m_data;
    d.SetBgmVolume(bgmVolume);
    d.SetSeVolume(seVolume);
    d.SetVoiceVolume(voiceVolume);
    d.SetIsPlayAudioOnSilentMode(isPlayAudioOnSilentMode);
    SaveNow();
}

void OptionSaveDataManager::SaveBgmVolume(int32_t volume) {
    Get().m_data.SetBgmVolume(volume);
    SaveNow();
}

void OptionSaveDataManager::SaveSeVolume(int32_t volume) {
    Get().m_data.SetSeVolume(volume);
    SaveNow();
}

void OptionSaveDataManager::SaveVoiceVolume(int32_t volume) {
    Get().m_data.SetVoiceVolume(volume);
    SaveNow();
}

void OptionSaveDataManager::SaveParentalGateDialogType(MyProject::ParentalGateDialogType type) {
    Get().m_data.SetParentalGateDialogType(type);
    SaveNow();
}

void OptionSaveDataManager::ResetToDefaultAndSave() {
    Get().m_data.ResetToDefault();
    SaveNow();
}

void OptionSaveDataManager::Delete() {
    State& s = Get();
    s.m_saveData.Delete();
    s.m_data = OptionSaveData();
}

float OptionSaveDataManager::GetVolumeAmount(int32_t volume) { return static_cast<float>(volume) / 100.0f; }

float OptionSaveDataManager::GetVolumeAmount(float volume) { return GetVolumeAmount(static_cast<int32_t>(volume)); }

void OptionSaveDataManager::Reinitialize() { Slot().reset(); }

const OptionSaveData& OptionSaveDataManager::Data() { return Get().m_data; }

}  // namespace MyProject
