#pragma once
#include <vector>
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/BaseMeshEffect.h"
#include "Platform/UI/VertexHelper.h"

namespace MyProject {

enum class FillMethod { HORIZONTAL = 0, VERTICAL = 1 };
PLATFORM_ENUM_NAMES(FillMethod, HORIZONTAL, VERTICAL)

// Shows a graphic only up to a fill amount along one axis by cutting its mesh, so the picture keeps its
// proportions and sliced borders: the quad the fill line crosses is cropped with its texture, quads
// beyond it collapse onto the line.
class UIFilled final : public Platform::BaseMeshEffect {
public:
    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1; the mesh is rebuilt before the next draw.
    void SetFillAmount(float value);
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    bool IsReverse() const { return m_isReverse; }
    void SetIsReverse(bool isReverse);

    // Over the vertices of the last rebuild; the largest float (min) or the most negative (max) when none.
    float GetMinPosition(int axis) const;
    float GetMaxPosition(int axis) const;

    void ModifyMesh(Platform::VertexHelper& vh) override;

private:
    float m_fillAmount = 1;
    FillMethod m_fillMethod = FillMethod::HORIZONTAL;
    bool m_isReverse = false;
    std::vector<Platform::UIVertex> m_vertexList;  // reused by every rebuild
    PLATFORM_FIELDS(UIFilled, m_fillAmount, m_fillMethod, m_isReverse)
};

}  // namespace MyProject
