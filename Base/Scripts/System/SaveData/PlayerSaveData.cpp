/*
 * Turns the play-count record into a JSON object with a single key and back; the key must be the
 * same string in both methods.
 */
#include "Base/Scripts/System/SaveData/PlayerSaveData.h"

#include "Base/Scripts/System/SaveData/Internal/SaveDataJson.h"

namespace MyProject {

std::string PlayerSaveData::ToJson() const {
    SaveDataJson::Json json = SaveDataJson::Json::object();
    json["m_workPlayCount"] = m_workPlayCount;
    return SaveDataJson::Dump(json);
}

std::optional<PlayerSaveData> PlayerSaveData::FromJson(std::string_view text) {
    const std::optional<SaveDataJson::Json> json = SaveDataJson::ParseObject(text);
    // Text that parses but is no object gives no record, and the caller then chooses the defaults.
    if (!json) return std::nullopt;
    PlayerSaveData data;
    data.m_workPlayCount = SaveDataJson::ReadInt(*json, "m_workPlayCount");
    return data;
}

}  // namespace MyProject
