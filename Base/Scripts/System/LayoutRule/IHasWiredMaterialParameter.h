#pragma once
#include "Platform/Core/Color.h"

namespace MyProject {

// A data row that gives a wire-shape material its colour and threshold.
class IHasWiredMaterialParameter {
public:
    virtual ~IHasWiredMaterialParameter() = default;
    virtual Platform::Color Color() const = 0;
    virtual float Threshold() const = 0;
};

}  // namespace MyProject
