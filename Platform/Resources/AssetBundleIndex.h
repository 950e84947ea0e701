#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {

// Which bundle holds which asset: the gzip-compressed UTF-8 JSON file written with the bundles,
//   {"a": [{"a": "Sprite/apple.png", "b": "sprites"}, ...]}
// rows of (asset path relative to the bundles' asset root, with extension; bundle file name).
// Damaged gzip or JSON, or a row of another shape, throws InvalidDataException naming the source.
class AssetBundleIndex {
public:
    static constexpr std::string_view kFileName = "asset_in_asset_bundle_data_list.json";

    struct Row {
        std::string assetPath;
        std::string bundleName;
    };

    AssetBundleIndex() = default;
    explicit AssetBundleIndex(std::vector<Row> rows);

    static AssetBundleIndex FromGzip(std::span<const uint8_t> gzipBytes, const std::string& sourceName);
    static AssetBundleIndex FromJson(std::string_view json, const std::string& sourceName);
    // A missing file throws Exception naming it.
    static AssetBundleIndex LoadFromFile(const std::string& path);

    // Rows in file order.
    const std::vector<Row>& Rows() const { return m_rows; }
    // The bundle of the first row, in file order, whose path equals assetPath exactly; nullptr when none.
    const std::string* FindBundleName(std::string_view assetPath) const;
    // The index as indented JSON (what the gzip file holds).
    std::string ToJson() const;

private:
    std::vector<Row> m_rows;
    std::unordered_map<std::string, size_t> m_first;  // path -> first row
};

}  // namespace Platform
