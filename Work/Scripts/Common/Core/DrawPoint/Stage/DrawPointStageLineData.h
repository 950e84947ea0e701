#pragma once
#include <cstddef>
#include <string>
#include <glm/vec2.hpp>

namespace MyProject::DrawPoint {

class IPointDot;

// One straight piece of a figure between two grid points. A line has no direction: equality and the
// hash ignore the order of the ends, so lines read from a file in either order match built ones.
class DrawPointStageLineData {
public:
    DrawPointStageLineData() = default;
    // Stored in normalised order: the smaller y first, on equal y the smaller x.
    DrawPointStageLineData(glm::ivec2 point1, glm::ivec2 point2);
    DrawPointStageLineData(const IPointDot& dot1, const IPointDot& dot2);
    // As a file stores it: the order is kept.
    static DrawPointStageLineData AsStored(glm::ivec2 point1, glm::ivec2 point2);

    glm::ivec2 Point1() const { return m_point1; }
    glm::ivec2 Point2() const { return m_point2; }

    bool operator==(const DrawPointStageLineData& other) const;
    size_t Hash() const;
    // Indented JSON of the stored form.
    std::string ToString() const;

private:
    glm::ivec2 m_point1{0};
    glm::ivec2 m_point2{0};
};

struct DrawPointStageLineDataHash {
    size_t operator()(const DrawPointStageLineData& line) const noexcept { return line.Hash(); }
};

}  // namespace MyProject::DrawPoint
