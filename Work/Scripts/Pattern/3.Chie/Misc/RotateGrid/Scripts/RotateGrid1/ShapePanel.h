#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::RotateGrid::RotateGrid1 {

// One grid of the turned-grid work: border lines, a shape per cell tinted by its kind (empty cells
// transparent) and each shape's darker outline. Registered as "RotateGrid1::ShapePanel".
class ShapePanel final : public Sorvel::CacheableBehaviour {
public:
    // cells[i] picks colour shapeColors[cells[i]] (0: empty). Every shape and outline stands turned by the
    // asked turn, so a shape with a direction looks as in the turned sample.
    void Setup(int column, int count, const std::vector<int>& cells, const std::vector<Platform::Color>& shapeColors,
               const std::vector<Platform::Color>& outlineColors, float layoutSpacing, float scale, bool isRight, int rotateCount,
               float borderSize, float outlineSize);

    Platform::Node* ScaleBase() const { return m_scaleBase.Get(); }
    const std::vector<Platform::SpriteRenderer*>& Shapes() const { return m_shapes; }
    const std::vector<Platform::SpriteRenderer*>& Outlines() const { return m_outlines; }

    // The local Z angle of a grid's shapes for the asked turn (negative is clockwise).
    static float Angle(bool isRight, int rotateCount);

private:
    Platform::Ref<Platform::Node> m_scaleBase;
    Platform::Ref<Platform::SpriteRenderer> m_columnBorderSpriteRendererSource;
    Platform::Ref<Platform::SpriteRenderer> m_rowBorderSpriteRendererSource;
    Platform::Ref<Platform::SpriteRenderer> m_shapeSpriteRendererSource;
    Platform::Ref<Platform::SpriteRenderer> m_outlineSpriteRendererSource;

    std::vector<Platform::SpriteRenderer*> m_shapes;
    std::vector<Platform::SpriteRenderer*> m_outlines;

public:
    PLATFORM_FIELDS(ShapePanel, m_scaleBase, m_columnBorderSpriteRendererSource, m_rowBorderSpriteRendererSource, m_shapeSpriteRendererSource,
                    m_outlineSpriteRendererSource)
};

}  // namespace MyProject::RotateGrid::RotateGrid1
