#pragma once
#include "Platform/Core/Color.h"

namespace MyProject {

// A row with a colour.
class IHasColor {
public:
    virtual ~IHasColor() = default;
    virtual Platform::Color Color() const = 0;
};

}  // namespace MyProject
