/*
 * Builds one layout row and turns its flat x/y store into ready positions. Import derives the
 * position list and the larger and smaller grid side; the lookups and ApplyTo then read that list,
 * so Import has to run after the raw fields are set.
 */
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include <algorithm>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

namespace MyProject {

CommonLayoutMaster::CommonLayoutMaster(int number, std::string fileName, int column, int row, const std::vector<glm::vec2>& positions)
    : a(number), b(std::move(fileName)), c(column), d(row) {
    // Positions past MAX_POSITIONS are dropped, and slots without one keep 0: number 4 with three
    // positions puts the fourth at (0, 0).
    for (size_t i = 0; i < positions.size() && i < static_cast<size_t>(MAX_POSITIONS); ++i) {
        m_xy[i * 2] = positions[i].x;
        m_xy[i * 2 + 1] = positions[i].y;
    }
    Import();
}

void CommonLayoutMaster::Import() {
    // The clamp keeps X and Y inside m_xy: 15 gives 12 positions and -1 gives none, while Number
    // still answers the raw value.
    const int used = std::clamp(a, 0, MAX_POSITIONS);
    a1.clear();
    a1.reserve(static_cast<size_t>(used));
    for (int i = 0; i < used; ++i) a1.emplace_back(X(i), Y(i));
    a2 = std::max(c, d);
    a3 = std::min(c, d);
}

glm::vec2 CommonLayoutMaster::GetLocalPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(a1.size()))
        throw Platform::IndexOutOfRangeException("layout " + b + " has " + std::to_string(a1.size()) + " positions, asked for index " +
                                                 std::to_string(index));
    return a1[static_cast<size_t>(index)];
}

std::vector<glm::vec2> CommonLayoutMaster::GetLocalPositions(glm::vec2 layoutSpacing) const {
    std::vector<glm::vec2> out;
    out.reserve(a1.size());
    for (const glm::vec2& p : a1) out.push_back(p * layoutSpacing);
    return out;
}

void CommonLayoutMaster::ApplyTo(Platform::Node* node, int index, glm::vec2 layoutSpacing) const {
    // Looked up before the node is touched, so a bad index throws with this node unmoved, though
    // Apply has already moved the earlier ones.
    const glm::vec2 p = GetLocalPosition(index) * layoutSpacing;
    glm::vec3 local = node->LocalPosition();
    local.x = p.x;
    local.y = p.y;
    node->SetLocalPosition(local);
}

}  // namespace MyProject
