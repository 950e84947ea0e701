#pragma once
#include "Platform/Core/Color.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"

namespace MyProject {

// A correct player that shows a highlight colour; each kind decides what it recolours.
class CorrectColorPlayerBase : public CorrectPlayerBase {
public:
    void SetColor(const Platform::Color& color) { m_color = color; }

protected:
    Platform::Color m_color = Platform::Color::White();
};

}  // namespace MyProject
