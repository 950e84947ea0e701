#pragma once
#include <glm/vec2.hpp>

namespace MyProject::DrawPoint {

// Anything that stands on a grid point of a point-drawing grid (x the column from the left, y the row
// from the top).
class IPointDot {
public:
    virtual ~IPointDot() = default;
    virtual glm::ivec2 Point() const = 0;
};

}  // namespace MyProject::DrawPoint
