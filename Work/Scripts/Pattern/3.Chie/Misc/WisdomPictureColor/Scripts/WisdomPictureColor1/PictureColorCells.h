#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileCells.h"

namespace MyProject::WisdomPictureColor1 {

// The paintable cells of a colouring drawing: the tile-map cells (column, row) under its line drawing.
// The file form is gzip-compressed {"a": [{"x": int, "y": int}, ...]}.
struct JsonPictureColorCorrectData {
    std::vector<glm::ivec2> a;

    const std::vector<glm::ivec2>& Cells() const { return a; }
    // Platform::FormatException for text that is not that form.
    static JsonPictureColorCorrectData FromJson(std::string_view json);
    // The decompressed file; InvalidDataException naming sourceName for bytes that are not gzip.
    static JsonPictureColorCorrectData FromFile(std::span<const uint8_t> bytes, std::string_view sourceName);
};

using TileCells::CellSet;

// The cells of the file as tile-map cells (z 0), repeats once.
CellSet CorrectPositions(const JsonPictureColorCorrectData& data);

}  // namespace MyProject::WisdomPictureColor1
