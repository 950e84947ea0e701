/*
 * Reads the JSON text table into a map from "CATEGORY.KEY" to text and can make that map the
 * lookup behind TextId. LoadFromResources fetches the asset and leaves all checking to Parse,
 * which stops at the first bad row, so a table is returned whole or not at all.
 */
#include "Base/Scripts/System/TextIds/TextTable.h"

#include <memory>
#include <nlohmann/json.hpp>
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"

namespace MyProject {

TextTable TextTable::Parse(std::string_view json, std::string_view source) {
    const std::string name(source);
    // The final false turns off the parser's exceptions; bad input gives a discarded value,
    // reported below with the source name.
    const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded()) throw Platform::FormatException(name + ": not JSON");
    if (!doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array()) throw Platform::FormatException(name + ": no rows");
    TextTable table;
    for (const auto& row : doc["rows"]) {
        // The null default makes an absent field fail the same is_string test as one of the wrong
        // type.
        if (!row.is_object() || !row.value("category", nlohmann::json()).is_string() || !row.value("key", nlohmann::json()).is_string() ||
            !row.value("text", nlohmann::json()).is_string()) {
            throw Platform::FormatException(name + ": a row needs category, key and text");
        }
        const std::string id = row["category"].get<std::string>() + "." + row["key"].get<std::string>();
        // Duplicates are judged on the joined id: category "A.B" with key "C" clashes with
        // category "A" with key "B.C".
        if (!table.m_texts.emplace(id, row["text"].get<std::string>()).second) throw Platform::FormatException(name + ": " + id + " twice");
    }
    return table;
}

TextTable TextTable::LoadFromResources() {
    auto asset = Platform::Resources::Load<Platform::TextAsset>(RESOURCE_PATH);
    if (!asset) {
        Platform::Log::Warning("text table missing: " + std::string(RESOURCE_PATH));
        return {};
    }
    return Parse(asset->text(), std::string(RESOURCE_PATH) + ".json");
}

std::optional<std::string> TextTable::Find(std::string_view textId) const {
    auto it = m_texts.find(std::string(textId));
    if (it == m_texts.end()) return std::nullopt;
    return it->second;
}

void TextTable::Install(TextTable table) {
    auto shared = std::make_shared<const TextTable>(std::move(table));
    // The lambda shares ownership of the table, which keeps it alive as long as the resolver or a
    // copy of it exists.
    Sorvel::TextId::SetOnFind([shared](const Sorvel::TextId& id) { return shared->Find(id.Key()); });
}

}  // namespace MyProject
