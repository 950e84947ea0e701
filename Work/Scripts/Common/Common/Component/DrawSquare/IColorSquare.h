#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"

namespace MyProject::WisdomDrawSquare1 {

// A square of a one-colour grid whose fill shows or hides.
class IColorSquare {
public:
    virtual ~IColorSquare() = default;
    virtual void SetIsOn(bool isOn) = 0;
};

// A square the grid wiring sets up: fill colour, start state at once, and what entering it does.
class ISetupColorSquare : public IColorSquare {
public:
    virtual void Setup(const Platform::Color& color, bool isOn, std::function<void()> onEnter) = 0;
    // Where the hint stands when this square is the first wrong one.
    virtual glm::vec3 HintPosition() = 0;
};

}  // namespace MyProject::WisdomDrawSquare1
