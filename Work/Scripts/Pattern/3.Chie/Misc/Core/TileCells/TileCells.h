#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>
#include <glm/vec3.hpp>

namespace MyProject::TileCells {

// Cells of a tile map drawn over a picture (column, row, layer), the paint and rub-out works' common unit.
struct CellHash {
    size_t operator()(const glm::ivec3& c) const noexcept {
        size_t h = static_cast<uint32_t>(c.x);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(c.y);
        return h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(c.z);
    }
};
using CellSet = std::unordered_set<glm::ivec3, CellHash>;

// clearRate of cellCount cells, in single precision, truncated.
int CorrectThreshold(float clearRate, size_t cellCount);

// The pen's disc about one cell: each cell of CorrectPositions (i, j, 0) with (x - i)^2 + (y - j)^2 < penSize^2,
// i outer and j inner, from x - penSize and y - penSize. A pen of 1 is the centre cell alone.
struct DrawJob {
    glm::ivec3 Point{0};
    int PenSize = 1;
    const CellSet* CorrectPositions = nullptr;
    std::vector<glm::ivec3>* Results = nullptr;
    void Execute() const;
};

// The disc at lerpNum + 1 points from StartPoint to EndPoint (each truncated toward zero), every cell
// once: a fast stroke covers a band, not two dots.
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

}  // namespace MyProject::TileCells
