#pragma once
#include <glm/vec2.hpp>

namespace MyProject {

// Cell index <-> (column, row) of a grid filled row by row.
struct IndexPoint final {
    int m_column = 1;

    int GetIndex(int x, int y) const { return x + y * m_column; }
    glm::ivec2 GetPoint(int index) const { return {index % m_column, index / m_column}; }
};

}  // namespace MyProject
