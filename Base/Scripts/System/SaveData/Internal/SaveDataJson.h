#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/System/SaveData/SaveData.h"

// Reading and writing of the save records' JSON; only the record sources include this.
namespace MyProject::SaveDataJson {

using Json = nlohmann::ordered_json;

// The parsed object, or nullopt for JSON that is no object. Bad JSON throws SaveDataFormatException.
inline std::optional<Json> ParseObject(std::string_view text) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) throw SaveDataFormatException("not valid JSON");
    if (!json.is_object()) return std::nullopt;
    return json;
}

[[noreturn]] inline void WrongType(const char* key, const char* expected) {
    throw SaveDataFormatException(std::string("\"") + key + "\" is not " + expected);
}

// A missing key (or null) is the zero value of its type.
inline int32_t ReadInt(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return 0;
    try {
        return MasterJson::ReadValue<int>(nlohmann::json(*it), key);
    } catch (const MasterDataException&) {
        WrongType(key, "a 32-bit integer");
    }
}

inline bool ReadBool(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return false;
    if (!it->is_boolean()) WrongType(key, "a boolean");
    return it->get<bool>();
}

inline std::optional<std::string> ReadString(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) WrongType(key, "a string");
    return it->get<std::string>();
}

inline std::vector<std::string> ReadStringList(const Json& object, const char* key) {
    std::vector<std::string> list;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return list;
    if (!it->is_array()) WrongType(key, "a list of strings");
    for (const Json& item : *it) {
        if (!item.is_string()) WrongType(key, "a list of strings");
        list.push_back(item.get<std::string>());
    }
    return list;
}

// Compact, UTF-8 as is; a broken UTF-8 sequence is replaced rather than failing the save.
inline std::string Dump(const Json& object) {
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace MyProject::SaveDataJson
