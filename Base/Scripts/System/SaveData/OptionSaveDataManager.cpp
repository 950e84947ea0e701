/*
 * Keeps one option record for the whole process and passes each call on to the slot that owns it.
 * Getters read the record in memory; the Save methods change it first and then have the slot write
 * it whole, so even a single changed volume rewrites all the settings. Load should come before the
 * first change, or that change is saved together with defaults instead of the stored values.
 */
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"

#include "Base/Scripts/System/SaveData/OptionSaveData.h"
#include "Base/Scripts/System/SaveData/Internal/SaveDataSlot.h"

namespace MyProject {

namespace {

// Built on the first call, so it does not depend on the order in which static objects of other
// source files are set up.
SaveDataSlot<OptionSaveData>& Slot() {
    static SaveDataSlot<OptionSaveData> slot{"オプションセーブデータ", "OptionSaveData"};
    return slot;
}

void SaveNow() { Slot().Save(); }

}  // namespace

int32_t OptionSaveDataManager::BgmVolume() { return Slot().Data().BgmVolume(); }
int32_t OptionSaveDataManager::SeVolume() { return Slot().Data().SeVolume(); }
int32_t OptionSaveDataManager::VoiceVolume() { return Slot().Data().VoiceVolume(); }
bool OptionSaveDataManager::IsPlayAudioOnSilentMode() { return Slot().Data().IsPlayAudioOnSilentMode(); }
ParentalGateDialogType OptionSaveDataManager::ParentalGateDialogType() { return Slot().Data().ParentalGateDialogType(); }
float OptionSaveDataManager::BgmVolumeAmount() { return Slot().Data().BgmVolumeAmount(); }
float OptionSaveDataManager::SeVolumeAmount() { return Slot().Data().SeVolumeAmount(); }
float OptionSaveDataManager::VoiceVolumeAmount() { return Slot().Data().VoiceVolumeAmount(); }

void OptionSaveDataManager::Load() { Slot().Load(); }

std::string OptionSaveDataManager::LoadJson() { return Slot().LoadJson(); }

void OptionSaveDataManager::Save(int32_t bgmVolume, int32_t seVolume, int32_t voiceVolume, bool isPlayAudioOnSilentMode) {
    // A reference into the slot, so the setters change the very record that SaveNow writes, and
    // four changes cost one save.
    OptionSaveData& d = Slot().Data();
    d.SetBgmVolume(bgmVolume);
    d.SetSeVolume(seVolume);
    d.SetVoiceVolume(voiceVolume);
    d.SetIsPlayAudioOnSilentMode(isPlayAudioOnSilentMode);
    SaveNow();
}

void OptionSaveDataManager::SaveBgmVolume(int32_t volume) {
    Slot().Data().SetBgmVolume(volume);
    SaveNow();
}

void OptionSaveDataManager::SaveSeVolume(int32_t volume) {
    Slot().Data().SetSeVolume(volume);
    SaveNow();
}

void OptionSaveDataManager::SaveVoiceVolume(int32_t volume) {
    Slot().Data().SetVoiceVolume(volume);
    SaveNow();
}

// The parameter type needs its namespace: from here on the plain name means the getter of this
// class.
void OptionSaveDataManager::SaveParentalGateDialogType(MyProject::ParentalGateDialogType type) {
    Slot().Data().SetParentalGateDialogType(type);
    SaveNow();
}

// Unlike Save, this also puts the parental-gate type back to NORMAL.
void OptionSaveDataManager::ResetToDefaultAndSave() {
    Slot().Data().ResetToDefault();
    SaveNow();
}

void OptionSaveDataManager::Delete() { Slot().Delete(); }

float OptionSaveDataManager::GetVolumeAmount(int32_t volume) { return static_cast<float>(volume) / 100.0f; }

// The cast also selects the int32_t overload; without it this function would call itself forever.
float OptionSaveDataManager::GetVolumeAmount(float volume) { return GetVolumeAmount(static_cast<int32_t>(volume)); }

void OptionSaveDataManager::Reinitialize() { Slot().Reinitialize(); }

// Refers to the live record, so later changes show through it.
const OptionSaveData& OptionSaveDataManager::Data() { return Slot().Data(); }

}  // namespace MyProject
