#pragma once
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"

namespace MyProject {

// Gives the work camera the worksheet's light blue behind the work, fully transparent.
class WorkCameraRule final : public Platform::Component {
public:
    static Platform::Color BackgroundColor() { return Platform::Color(159 / 255.0f, 220 / 255.0f, 226 / 255.0f, 0.0f); }

protected:
    void Awake() override;
};

}  // namespace MyProject
