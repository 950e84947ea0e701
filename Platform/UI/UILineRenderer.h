#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/UI/Graphic.h"

namespace Platform {

// A polyline on a canvas: points in the node's local space joined by a band of the given width
// (mitred corners, capped at four times the half width), optionally closed into a loop.
class UILineRenderer final : public Graphic {
public:
    const std::vector<glm::vec2>& points() const { return m_points; }
    void SetPoints(std::vector<glm::vec2> points);
    float lineThickness() const { return m_lineThickness; }
    void SetLineThickness(float value);
    bool loop() const { return m_loop; }
    void SetLoop(bool value);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<glm::vec2> m_points;
    float m_lineThickness = 2.0f;
    bool m_loop = false;
};

}  // namespace Platform
