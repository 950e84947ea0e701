#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <nlohmann/json.hpp>

namespace MyProject {

// A general local store: one JSON file per key under the data folder ("<key>.json", UTF-8 without
// a byte-order mark); "/" in a key makes sub-folders. Records convert through nlohmann's
// to_json/from_json with their stored field names as keys. Errors reach the caller. Synchronous.
class LocalStore final {
public:
    LocalStore() = delete;

    // Throws ArgumentException for a key that would leave the data folder (absolute, "..", empty parts).
    static std::string GetPath(std::string_view fileNameWithoutExtension);

    // Creates missing folders and replaces the file as a whole.
    template <class T>
    static void Save(std::string_view fileNameWithoutExtension, const T& data) {
        SaveJson(fileNameWithoutExtension, nlohmann::json(data).dump());
    }

    // nullopt when the file is missing or holds only white space; bad JSON throws.
    template <class T>
    static std::optional<T> Load(std::string_view fileNameWithoutExtension) {
        std::optional<std::string> text = LoadJson(fileNameWithoutExtension);
        if (!text) return std::nullopt;
        return nlohmann::json::parse(*text).get<T>();
    }

    static void DeleteFile(std::string_view fileNameWithoutExtension);
    static void DeleteDirectory(std::string_view directoryName);

    static void SaveJson(std::string_view fileNameWithoutExtension, const std::string& json);
    static std::optional<std::string> LoadJson(std::string_view fileNameWithoutExtension);
};

}  // namespace MyProject
