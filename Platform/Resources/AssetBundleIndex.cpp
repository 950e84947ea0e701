/*
 * Builds a lookup from asset path to bundle name out of JSON, and writes the rows back as JSON.
 * Loading from a file passes through FromGzip to FromJson, which checks the shape of each row
 * before the constructor indexes them. A bad row rejects the whole index.
 */
#include "Platform/Resources/AssetBundleIndex.h"

#include <nlohmann/json.hpp>
#include "Platform/Resources/FileBytes.h"
#include "Platform/Resources/Gzip.h"
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Resources/SafePath.h"

namespace Platform {

// The map stores row numbers rather than pointers, so they stay right when the index is copied or
// moved. try_emplace leaves an existing key alone: if rows 0 and 2 share a path, the path keeps 0.
AssetBundleIndex::AssetBundleIndex(std::vector<Row> rows) : m_rows(std::move(rows)) {
    m_first.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) m_first.try_emplace(m_rows[i].assetPath, i);
}

AssetBundleIndex AssetBundleIndex::FromGzip(std::span<const uint8_t> gzipBytes, const std::string& sourceName) {
    return FromJson(Gzip::DecompressText(gzipBytes, sourceName), sourceName);
}

AssetBundleIndex AssetBundleIndex::FromJson(std::string_view json, const std::string& sourceName) {
    // Builds the exception without throwing it; the call sites throw, which keeps the control flow
    // visible there.
    auto fail = [&](const std::string& why) { return InvalidDataException("Invalid asset bundle index '" + sourceName + "': " + why); };
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json.begin(), json.end());
    } catch (const nlohmann::json::exception& e) {  // parse errors and number overflow alike
        throw fail(std::string("malformed JSON: ") + e.what());
    }
    if (!doc.is_object()) throw fail("expected an object");
    auto list = doc.find("a");
    if (list == doc.end() || !list->is_array()) throw fail("expected an array \"a\" of rows");
    std::vector<Row> rows;
    rows.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& row = (*list)[i];
        const std::string where = "row " + std::to_string(i);
        if (!row.is_object()) throw fail(where + ": expected an object");
        auto a = row.find("a"), b = row.find("b");
        if (a == row.end() || !a->is_string()) throw fail(where + ": expected an asset path \"a\"");
        if (b == row.end() || !b->is_string()) throw fail(where + ": expected a bundle name \"b\"");
        // Bundle names become file and pack names: none may climb out of the bundle folder.
        if (!IsSafeRelativePath(b->get_ref<const std::string&>())) throw fail(where + ": unsafe bundle name '" + b->get<std::string>() + "'");
        // Other keys in a row are ignored, and repeated paths are kept as rows.
        rows.push_back({a->get<std::string>(), b->get<std::string>()});
    }
    return AssetBundleIndex(std::move(rows));
}

AssetBundleIndex AssetBundleIndex::LoadFromFile(const std::string& path) { return FromGzip(ReadFileBytes(path), path); }

// The pointer leads into m_rows, so it is good only while this index lives and is not assigned to.
// The lookup makes a std::string because the map's default hash takes no string_view.
const std::string* AssetBundleIndex::FindBundleName(std::string_view assetPath) const {
    auto it = m_first.find(std::string(assetPath));
    return it == m_first.end() ? nullptr : &m_rows[it->second].bundleName;
}

std::string AssetBundleIndex::ToJson() const {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // nlohmann reads a braced list of pairs that start with a string as an object, so this appends
    // {"a": ..., "b": ...}.
    for (const Row& r : m_rows) rows.push_back({{"a", r.assetPath}, {"b", r.bundleName}});
    // dump throws when a string is not valid UTF-8, which rows given straight to the constructor
    // could contain.
    return nlohmann::ordered_json{{"a", std::move(rows)}}.dump(4);
}

}  // namespace Platform
