/*
 * Turns one optional string to and from a JSON object.
 */
#include "Base/Scripts/System/SaveData/NeedUpdateSaveData.h"

#include "Base/Scripts/System/SaveData/Internal/SaveDataJson.h"

namespace MyProject {

std::string NeedUpdateSaveData::ToJson() const {
    SaveDataJson::Json json = SaveDataJson::Json::object();
    // An unset value leaves the key out and reads back as nullopt, while an empty string is
    // written and stays distinct from unset.
    if (a) json["a"] = *a;
    return SaveDataJson::Dump(json);
}

std::optional<NeedUpdateSaveData> NeedUpdateSaveData::FromJson(std::string_view text) {
    const std::optional<SaveDataJson::Json> json = SaveDataJson::ParseObject(text);
    if (!json) return std::nullopt;
    NeedUpdateSaveData data;
    data.a = SaveDataJson::ReadString(*json, "a");
    return data;
}

}  // namespace MyProject
