#pragma once
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveTapController.h"

namespace MyProject::SameMove::SameMove1 {

// Copies of one picture, all moving one way but one; the child taps the one that moves differently. A wrong tap is a miss.
class SameMove1Controller final : public TapController {
protected:
    Contrast Draws() const override { return Contrast::OneOther; }

public:
    PLATFORM_FIELDS_BASE(SameMove1Controller, TapController)
};

}  // namespace MyProject::SameMove::SameMove1
