#pragma once
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/Internal/CorrectColorPlayerBase.h"

namespace MyProject {

// Recolours its own node's sprite renderer, else its text, else its line.
class CorrectColorSprite final : public CorrectColorPlayerBase {
protected:
    void DoPlay() override;

private:
    PLATFORM_FIELDS(CorrectColorSprite, m_color)
};

}  // namespace MyProject
