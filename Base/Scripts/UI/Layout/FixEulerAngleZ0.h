#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Keeps its node upright (world z angle 0) whatever its parents do.
class FixEulerAngleZ0 final : public Platform::Component {
protected:
    void OnEnable() override { Apply(); }
    void FixedUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace MyProject
