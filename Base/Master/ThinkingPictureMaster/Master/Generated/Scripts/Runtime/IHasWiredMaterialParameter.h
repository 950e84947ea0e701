#pragma once
#include "Platform/Core/Color.h"

namespace MyProject {

// Material settings of a wire-drawn shape.
class IHasWiredMaterialParameter {
public:
    virtual ~IHasWiredMaterialParameter() = default;
    virtual Platform::Color Color() const = 0;
    virtual float Threshold() const = 0;
};

}  // namespace MyProject
