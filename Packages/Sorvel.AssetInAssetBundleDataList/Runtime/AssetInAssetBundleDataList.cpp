/*
 * Reads the bundle index from JSON, answers which bundle holds an asset, and writes the index back
 * as JSON. Lookups scan the rows once per found path and then answer from a memo.
 */
#include "Packages/Sorvel.AssetInAssetBundleDataList/Runtime/AssetInAssetBundleDataList.h"

#include <nlohmann/json.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/ResourceErrors.h"

namespace Sorvel {

namespace {
// The ordered type keeps "a" before "b" in the output. FromJson looks for the same two keys.
nlohmann::ordered_json RowJson(const AssetInAssetBundleData& row) { return {{"a", row.a}, {"b", row.b}}; }
}  // namespace

std::string AssetInAssetBundleData::ToString() const { return RowJson(*this).dump(4); }

AssetInAssetBundleDataList::AssetInAssetBundleDataList(std::vector<AssetInAssetBundleData> rows) : a(std::move(rows)) {
    // Uses a.size(), because rows has already been moved from.
    m_table.reserve(a.size());
    m_hasTable = true;
}

AssetInAssetBundleDataList AssetInAssetBundleDataList::FromJson(std::string_view json, const std::string& sourceName) {
    // With exceptions switched off, damaged text gives a discarded value, which the next line
    // turns into an error that names the source.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw Platform::InvalidDataException("The bundle index '" + sourceName + "' is not a JSON object");
    std::vector<AssetInAssetBundleData> rows;
    auto it = doc.find("a");
    // A missing or null "a" gives an empty index, not an error.
    if (it != doc.end() && !it->is_null()) {
        if (!it->is_array()) throw Platform::InvalidDataException("The bundle index '" + sourceName + "' has no row array");
        rows.reserve(it->size());
        for (const auto& row : *it) {
            auto pa = row.is_object() ? row.find("a") : row.end();
            auto pb = row.is_object() ? row.find("b") : row.end();
            // A single malformed row rejects the whole index. Extra keys in a row are ignored.
            if (!row.is_object() || pa == row.end() || pb == row.end() || !pa->is_string() || !pb->is_string())
                throw Platform::InvalidDataException("The bundle index '" + sourceName + "' has a row of another shape: " + row.dump());
            rows.emplace_back(pa->get<std::string>(), pb->get<std::string>());
        }
    }
    AssetInAssetBundleDataList list(std::move(rows));
    // As freshly read from a file: the memo is made at the first lookup.
    list.m_table.clear();
    list.m_hasTable = false;
    return list;
}

// Writes to the memo, so calls from several threads need a lock outside.
const std::string& AssetInAssetBundleDataList::GetAssetBundleNameByAssetPath(const std::string& assetPath) {
    if (!m_hasTable) {
        m_table.reserve(a.size());
        m_hasTable = true;
    }
    if (auto hit = m_table.find(assetPath); hit != m_table.end()) return hit->second;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].a != assetPath) continue;
        // The returned reference points into the memo, where later insertions do not move it. A
        // path without a row is not remembered, so asking again scans all rows again.
        return m_table.emplace(assetPath, a[i].b).first->second;
    }
    throw Platform::KeyNotFoundException("No asset bundle holds '" + assetPath + "'");
}

std::string AssetInAssetBundleDataList::ToString() const {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& row : a) rows.push_back(RowJson(row));
    nlohmann::ordered_json doc;
    doc["a"] = std::move(rows);
    return doc.dump(4);
}

}  // namespace Sorvel
