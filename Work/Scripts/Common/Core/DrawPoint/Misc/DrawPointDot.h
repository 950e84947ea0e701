#pragma once
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/IPointDot.h"

namespace MyProject::DrawPoint {

// One dot of the drawing grid. Its touch areas are colliders on its node or under it, each marked as
// where a line may start (DrawPointDotBegin) or where a moving line snaps on (DrawPointDotEnd).
class DrawPointDot final : public Sorvel::CacheableBehaviour, public IPointDot {
public:
    void Setup(int x, int y) { m_point = {x, y}; }
    glm::ivec2 Point() const override { return m_point; }
    void SetPoint(glm::ivec2 point) { m_point = point; }

private:
    glm::ivec2 m_point{0};
};

class DrawPointDotBegin final : public Sorvel::CacheableBehaviour {};
class DrawPointDotEnd final : public Sorvel::CacheableBehaviour {};

}  // namespace MyProject::DrawPoint
