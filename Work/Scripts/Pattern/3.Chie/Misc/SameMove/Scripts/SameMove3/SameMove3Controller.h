#pragma once
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveTapController.h"

namespace MyProject::SameMove::SameMove3 {

// Copies of one picture, each moving its own way except two that move alike; the child taps both. A wrong tap is a miss.
class SameMove3Controller final : public TapController {
protected:
    Contrast Draws() const override { return Contrast::AnyTwoAlike; }

public:
    PLATFORM_FIELDS_BASE(SameMove3Controller, TapController)
};

}  // namespace MyProject::SameMove::SameMove3
