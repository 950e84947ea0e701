#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>
#include <glm/vec3.hpp>

namespace MyProject::EraseShadow1 {

// A picture's silhouette: the tile-map cells (column, row, layer) it covers. The file form is
// gzip-compressed {"a": [{"x": int, "y": int, "z": int}, ...]}, a missing coordinate 0.
struct JsonEraseShadowData {
    std::vector<glm::ivec3> a;

    const std::vector<glm::ivec3>& Cells() const { return a; }
    // FormatException for text that is not that form; InvalidDataException for no cells or a cell off
    // layer 0, which could never be rubbed out and would leave the task uncleared. Both name sourceName.
    static JsonEraseShadowData FromJson(std::string_view json, std::string_view sourceName);
    // The decompressed file; InvalidDataException naming sourceName for bytes that are not gzip.
    static JsonEraseShadowData FromFile(std::span<const uint8_t> bytes, std::string_view sourceName);
};

}  // namespace MyProject::EraseShadow1
