/*
 * Parses a theme's stage list from JSON text, checking the shape of the text and of each entry
 * before reading it, so a bad file ends in an exception that names its source and no partial list
 * is returned.
 */
#include "Base/Scripts/System/Data/JsonThemeWorkData.h"

#include <nlohmann/json.hpp>

#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

JsonThemeWorkData JsonThemeWorkData::FromJson(const std::string& text, const std::string& sourceName) {
    // With exceptions turned off, bad text yields a discarded value instead of a parser exception.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw Platform::FormatException(sourceName + ": not JSON");
    if (!json.is_object() || !json.contains("a") || !json["a"].is_array()) throw Platform::FormatException(sourceName + ": no stage array \"a\"");
    std::vector<JsonThemeWorkStageData> stages;
    stages.reserve(json["a"].size());
    for (const nlohmann::json& entry : json["a"]) {
        // The contains checks come before each lookup because operator[] on a const object needs
        // the key to exist. A mission written as 2.0 is refused, since it is held as a float.
        if (!entry.is_object() || !entry.contains("a") || !entry["a"].is_string() || !entry.contains("b") || !entry["b"].is_number_integer())
            throw Platform::FormatException(sourceName + ": stage " + std::to_string(stages.size() + 1) + " needs a work id \"a\" and a mission \"b\"");
        const int mission = MasterJson::ReadValue<int>(entry["b"], sourceName + " stage " + std::to_string(stages.size() + 1) + " field 'b'");
        stages.emplace_back(entry["a"].get<std::string>(), mission);
    }
    return JsonThemeWorkData(std::move(stages));
}

}  // namespace MyProject
