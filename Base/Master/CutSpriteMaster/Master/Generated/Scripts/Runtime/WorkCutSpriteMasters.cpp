/*
 * Turns a row's numbers into vectors on import: a line's two ends, its midpoint and its two
 * opposite unit normals, plus the point (c, d).
 */
#include "Base/Master/CutSpriteMaster/Master/Generated/Scripts/Runtime/WorkCutSpriteMasters.h"
#include <glm/geometric.hpp>

namespace MyProject {

void WorkCutSprite2PatternMaster::Import() {
    const glm::vec2 start(g, h), end(i, j);
    a1 = {start, end};
    a2 = (start + end) * 0.5f;
    const float length = glm::length(end - start);
    // Ends that nearly coincide get a zero direction, and so zero normals, instead of a division
    // by about zero.
    const glm::vec2 dir = length > 0.00001f ? (end - start) / length : glm::vec2(0.0f);
    // A quarter turn of the direction: a line from (0, 0) to (4, 0) has the normal (0, 1).
    a3 = glm::vec2(-dir.y, dir.x);
    a4 = {a3, -a3};
    a5 = glm::vec2(c, d);
}

}  // namespace MyProject
