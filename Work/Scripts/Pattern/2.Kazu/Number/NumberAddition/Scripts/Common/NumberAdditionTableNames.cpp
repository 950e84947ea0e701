/*
 * Reads a picker asset's JSON into its two table paths, refusing a field that is missing, not a
 * string or empty.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionTableNames.h"
#include <nlohmann/json.hpp>
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberAdditionProblemPicker {

TableNames ParseTableNames(const std::string& text, const std::string& sourceName) {
    // With exceptions off, broken text gives a discarded value, which is no object, so the first
    // field() call reports it under sourceName. Comments in the JSON are ignored.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false, true);
    auto field = [&](const char* key) -> std::string {
        if (!json.is_object() || !json.contains(key) || !json[key].is_string() || json[key].get<std::string>().empty())
            throw Platform::InvalidOperationException(sourceName + ": \"" + key + "\" must name a table by resource path");
        return json[key].get<std::string>();
    };
    // In file order, so the first bad field is the one named.
    TableNames names;
    names.masterTable = field("m_masterTable");
    names.patternMasterTable = field("m_patternMasterTable");
    return names;
}

}  // namespace MyProject::NumberAdditionProblemPicker
