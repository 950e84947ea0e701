#pragma once
#include <string>
#include <utility>

namespace Sorvel {

// One row of the bundle index: an asset's path under the bundles' asset root and its bundle's name.
struct AssetInAssetBundleData {
    AssetInAssetBundleData() = default;
    AssetInAssetBundleData(std::string assetPath, std::string assetBundleName) : a(std::move(assetPath)), b(std::move(assetBundleName)) {}

    const std::string& AssetPath() const { return a; }
    const std::string& AssetBundleName() const { return b; }
    // The row as indented JSON.
    std::string ToString() const;

    // Stored under these names in the index file.
    std::string a;
    std::string b;
};

}  // namespace Sorvel
