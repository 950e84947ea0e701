#pragma once
#include <cstdint>
#include <string>
#include "Base/Scripts/System/SaveData/ParentalGateDialogType.h"

namespace MyProject {

class OptionSaveData;

// The option settings in memory, loaded once at start-up; every change is saved without waiting.
class OptionSaveDataManager final {
public:
    OptionSaveDataManager() = delete;

    static int32_t BgmVolume();
    static int32_t SeVolume();
    static int32_t VoiceVolume();
    static bool IsPlayAudioOnSilentMode();
    static MyProject::ParentalGateDialogType ParentalGateDialogType();
    static float BgmVolumeAmount();
    static float SeVolumeAmount();
    static float VoiceVolumeAmount();

    static void Load();
    static std::string LoadJson();
    // The parental-gate type is left as it is.
    static void Save(int32_t bgmVolume, int32_t seVolume, int32_t voiceVolume, bool isPlayAudioOnSilentMode);
    static void SaveBgmVolume(int32_t volume);
    static void SaveSeVolume(int32_t volume);
    static void SaveVoiceVolume(int32_t volume);
    static void SaveParentalGateDialogType(MyProject::ParentalGateDialogType type);
    static void ResetToDefaultAndSave();
    // Removes the file and goes back to the defaults in memory, without saving them.
    static void Delete();

    static float GetVolumeAmount(int32_t volume);
    // While a slider is dragged: the value is cut to whole percent first (49.9 gives 0.49).
    static float GetVolumeAmount(float volume);

    // As in a new engine: default record, file path worked out again from the data folder.
    static void Reinitialize();

    static const OptionSaveData& Data();
};

}  // namespace MyProject
