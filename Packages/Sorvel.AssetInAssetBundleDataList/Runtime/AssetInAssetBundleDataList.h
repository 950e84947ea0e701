#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "Packages/Sorvel.AssetInAssetBundleDataList/Runtime/AssetInAssetBundleData.h"

namespace Sorvel {

// The bundle index: every asset that lies in a bundle, in file order, with a memo of answered lookups.
struct AssetInAssetBundleDataList {
    AssetInAssetBundleDataList() = default;
    explicit AssetInAssetBundleDataList(std::vector<AssetInAssetBundleData> rows);

    // {"a": [{"a": path, "b": bundle}, ...]}; damaged text or rows of another shape throw
    // InvalidDataException naming sourceName.
    static AssetInAssetBundleDataList FromJson(std::string_view json, const std::string& sourceName);

    // The bundle of the first row, in file order, whose path equals assetPath exactly (case counts);
    // KeyNotFoundException when no row has it.
    const std::string& GetAssetBundleNameByAssetPath(const std::string& assetPath);
    // The index as indented JSON (the memo is not part of it).
    std::string ToString() const;

    std::vector<AssetInAssetBundleData> a;

private:
    // Path -> bundle name; filled on demand, never serialised.
    std::unordered_map<std::string, std::string> m_table;
    bool m_hasTable = false;
};

}  // namespace Sorvel
