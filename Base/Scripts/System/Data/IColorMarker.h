#pragma once

namespace Platform {
struct Color;
}

namespace MyProject {

// A marker whose node takes a colour however it is drawn; the base recolours templates through it
// without knowing the work widgets that implement it.
class IColorMarker {
public:
    virtual ~IColorMarker() = default;
    virtual void Apply(const Platform::Color& color) = 0;
};

}  // namespace MyProject
