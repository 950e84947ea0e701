#pragma once
#include <glm/vec2.hpp>
#include "Platform/Render/Renderer.h"
#include "Platform/Text/TextBase.h"

namespace Platform {

// Text in the world, drawn by the renderer with its node's full transform and the sorting layer and
// order of a renderer. One point is 0.1 world units, so a 36-point text is 3.6 units per em. Laid out
// in its node's rect transform when it has one, else in rectSize around the pivot.
class TextMesh final : public Renderer, public TextBase {
public:
    glm::vec2 rectSize() const { return m_rectSize; }
    void SetRectSize(glm::vec2 size) { m_rectSize = size; }
    // 0..1 inside the rect; the node's origin sits there.
    glm::vec2 pivot() const { return m_pivot; }
    void SetPivot(glm::vec2 pivot) { m_pivot = pivot; }

    Rect LayoutRect() const override;
    float UnitsPerPoint() const override { return 0.1f; }
    Component* AsComponent() override { return this; }

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;
    // Screen pixels per local unit seen through this camera, which sets the glyphs' raster size.
    float PixelsPerUnit(const Camera& camera) const;

private:
    glm::vec2 m_rectSize{20.0f, 5.0f};
    glm::vec2 m_pivot{0.5f, 0.5f};

    PLATFORM_FIELDS_BASE(TextMesh, Renderer, PLATFORM_TEXT_FIELDS, m_rectSize, m_pivot)
};

}  // namespace Platform
