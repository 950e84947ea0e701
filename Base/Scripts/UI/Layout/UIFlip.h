#pragma once
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/BaseMeshEffect.h"

namespace MyProject {

// Mirrors a UI graphic around its own pivot, left to right and/or upside down.
class UIFlip final : public Platform::BaseMeshEffect {
public:
    bool IsHorizontal() const { return m_isHorizontal; }
    void SetIsHorizontal(bool value);
    bool IsVertical() const { return m_isVertical; }
    void SetIsVertical(bool value);

    void ModifyMesh(Platform::VertexHelper& vh) override;

private:
    bool m_isHorizontal = false;
    bool m_isVertical = false;

public:
    PLATFORM_FIELDS(UIFlip, m_isHorizontal, m_isVertical)
};

}  // namespace MyProject
