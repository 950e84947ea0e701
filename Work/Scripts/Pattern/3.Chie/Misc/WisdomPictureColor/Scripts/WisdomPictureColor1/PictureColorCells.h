#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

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

struct CellHash {
    size_t operator()(const glm::ivec3& c) const noexcept {
        size_t h = static_cast<uint32_t>(c.x);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(c.y);
        return h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(c.z);
    }
};
using CellSet = std::unordered_set<glm::ivec3, CellHash>;

// The cells of the file as tile-map cells (z 0), repeats once.
CellSet CorrectPositions(const JsonPictureColorCorrectData& data);
// How many cells must hold a tile before the finish shows: clearRate of the distinct cells, in single
// precision, truncated.
int CorrectThreshold(float clearRate, size_t cellCount);

// The pen's disc about one cell: each paintable cell (i, j) with (x - i)^2 + (y - j)^2 < penSize^2,
// i outer and j inner, from x - penSize and y - penSize. A pen of 1 is the centre cell alone.
struct DrawJob {
    glm::ivec3 Point{0};
    int PenSize = 1;
    const CellSet* CorrectPositions = nullptr;
    std::vector<glm::ivec3>* Results = nullptr;
    void Execute() const;
};

// The disc at lerpNum + 1 points from StartPoint to EndPoint (each truncated toward zero), every cell
// once: a fast stroke paints a band, not two dots.
struct DrawLineJob {
    glm::ivec3 StartPoint{0};
    glm::ivec3 EndPoint{0};
    int LerpNum = 8;
    int PenSize = 1;
    const CellSet* CorrectPositions = nullptr;
    std::vector<glm::ivec3>* Results = nullptr;
    void Execute() const;
};

// The jobs handed to the worker jobs and waited for: a sample behaves as a call on the main thread.
std::vector<glm::ivec3> DrawPoint(glm::ivec3 point, int penSize, const CellSet& correctPositions);
std::vector<glm::ivec3> DrawLine(glm::ivec3 startPoint, glm::ivec3 endPoint, int lerpNum, int penSize, const CellSet& correctPositions);

}  // namespace MyProject::WisdomPictureColor1
