/*
 * Looks up ids in the list of read news and turns that list to and from a JSON object with one
 * key.
 */
#include "Base/Scripts/System/SaveData/ImportantNewsSaveData.h"

#include <algorithm>
#include "Base/Scripts/System/SaveData/Internal/SaveDataJson.h"

namespace MyProject {

bool ImportantNewsSaveData::IsAlreadyRead(std::string_view id) const {
    // Linear search for an exact match, so repeated ids do not change the answer.
    return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
}

std::string ImportantNewsSaveData::ToJson() const {
    SaveDataJson::Json json = SaveDataJson::Json::object();
    json["m_ids"] = m_ids;
    return SaveDataJson::Dump(json);
}

std::optional<ImportantNewsSaveData> ImportantNewsSaveData::FromJson(std::string_view text) {
    const std::optional<SaveDataJson::Json> json = SaveDataJson::ParseObject(text);
    if (!json) return std::nullopt;
    ImportantNewsSaveData data;
    // A missing or null list reads as empty; an entry that is not a string throws.
    data.m_ids = SaveDataJson::ReadStringList(*json, "m_ids");
    return data;
}

}  // namespace MyProject
