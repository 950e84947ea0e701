#pragma once
#include "Platform/Core/Component.h"

namespace MyProject {

// Holds a screen's main camera at the base size; values within 0.001 of it are left as set.
class MainCameraRule final : public Platform::Component {
protected:
    void Awake() override;
};

}  // namespace MyProject
