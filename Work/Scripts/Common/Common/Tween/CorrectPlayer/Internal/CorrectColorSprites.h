#pragma once
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/Internal/CorrectColorPlayerBase.h"

namespace MyProject {

// Tints every sprite renderer on its node and below, hidden ones too, so they show it once shown.
class CorrectColorSprites final : public CorrectColorPlayerBase {
protected:
    void DoPlay() override;

private:
    PLATFORM_FIELDS(CorrectColorSprites, m_color)
};

}  // namespace MyProject
