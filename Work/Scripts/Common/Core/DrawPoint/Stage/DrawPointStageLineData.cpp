/*
 * Holds a line between two grid points so that both directions count as the same line. Lines built
 * from points or dots are sorted on construction, while AsStored keeps the given order. Equality
 * therefore tries both pairings and Hash sorts a copy first, which keeps the two in agreement for
 * use in hashed containers.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageLineData.h"
#include <cstdint>
#include <utility>
#include <nlohmann/json.hpp>
#include "Work/Scripts/Common/Core/DrawPoint/Stage/IPointDot.h"

namespace MyProject::DrawPoint {

namespace {

bool IsBefore(glm::ivec2 a, glm::ivec2 b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

// The cast to 32 unsigned bits stops a negative coordinate from spreading its sign into the upper
// half of the hash.
size_t Mix(size_t h, int32_t value) { return (h ^ static_cast<uint32_t>(value)) * 0x100000001B3ull; }

}  // namespace

DrawPointStageLineData::DrawPointStageLineData(glm::ivec2 point1, glm::ivec2 point2) : m_point1(point1), m_point2(point2) {
    if (IsBefore(m_point2, m_point1)) std::swap(m_point1, m_point2);
}

DrawPointStageLineData::DrawPointStageLineData(const IPointDot& dot1, const IPointDot& dot2)
    : DrawPointStageLineData(dot1.Point(), dot2.Point()) {}

DrawPointStageLineData DrawPointStageLineData::AsStored(glm::ivec2 point1, glm::ivec2 point2) {
    DrawPointStageLineData line;
    line.m_point1 = point1;
    line.m_point2 = point2;
    return line;
}

bool DrawPointStageLineData::operator==(const DrawPointStageLineData& other) const {
    return (m_point1 == other.m_point1 && m_point2 == other.m_point2) || (m_point1 == other.m_point2 && m_point2 == other.m_point1);
}

size_t DrawPointStageLineData::Hash() const {
    // Mix depends on the order of its inputs, so a stored (2,1)-(0,0) must first become
    // (0,0)-(2,1) to hash like its equal.
    const DrawPointStageLineData normalised(m_point1, m_point2);
    size_t h = 0xCBF29CE484222325ull;
    for (const int32_t v : {normalised.m_point1.x, normalised.m_point1.y, normalised.m_point2.x, normalised.m_point2.y}) h = Mix(h, v);
    return h;
}

std::string DrawPointStageLineData::ToString() const {
    const nlohmann::ordered_json json{{"a", {{"x", m_point1.x}, {"y", m_point1.y}}}, {"b", {{"x", m_point2.x}, {"y", m_point2.y}}}};
    return json.dump(4);
}

}  // namespace MyProject::DrawPoint
