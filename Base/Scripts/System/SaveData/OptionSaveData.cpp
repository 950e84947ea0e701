/*
 * Turns the option record into a JSON object and back, one key per field. The keys are the member
 * names spelled out as strings in both directions, so a key changed in one method only is no
 * longer found by the other.
 */
#include "Base/Scripts/System/SaveData/OptionSaveData.h"

#include "Base/Scripts/System/SaveData/Internal/SaveDataJson.h"

namespace MyProject {

void OptionSaveData::ResetToDefault() { *this = OptionSaveData(); }

std::string OptionSaveData::ToJson() const {
    SaveDataJson::Json json = SaveDataJson::Json::object();
    json["m_bgmVolume"] = m_bgmVolume;
    json["m_seVolume"] = m_seVolume;
    json["m_voiceVolume"] = m_voiceVolume;
    json["m_isPlayAudioOnSilentMode"] = m_isPlayAudioOnSilentMode;
    // Stored as the enumerator's number (HARD is written as 2), so renumbering the enum changes
    // what existing files mean.
    json["m_parentalGateDialogType"] = static_cast<int32_t>(m_parentalGateDialogType);
    return SaveDataJson::Dump(json);
}

std::optional<OptionSaveData> OptionSaveData::FromJson(std::string_view text) {
    const std::optional<SaveDataJson::Json> json = SaveDataJson::ParseObject(text);
    if (!json) return std::nullopt;
    // Filled apart from any live record, so an exception while reading a field leaves the caller's
    // settings as they were.
    OptionSaveData data;
    data.m_bgmVolume = SaveDataJson::ReadInt(*json, "m_bgmVolume");
    data.m_seVolume = SaveDataJson::ReadInt(*json, "m_seVolume");
    data.m_voiceVolume = SaveDataJson::ReadInt(*json, "m_voiceVolume");
    data.m_isPlayAudioOnSilentMode = SaveDataJson::ReadBool(*json, "m_isPlayAudioOnSilentMode");
    data.m_parentalGateDialogType = static_cast<MyProject::ParentalGateDialogType>(SaveDataJson::ReadInt(*json, "m_parentalGateDialogType"));
    return data;
}

}  // namespace MyProject
