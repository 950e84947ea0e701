#pragma once
#include <functional>
#include <optional>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberTriangle::TriangleAnswer {

// The right answer's run of every triangle work: the checkmark on the pressed button, a second, the
// boards' animations, the count spoken (when given), the button's hop, a second, the host's answer. Ends
// quietly when the core goes.
Platform::Task<> PlayRightAsync(const Platform::Component* core, const Platform::Component* button, IWorkMixScene& scene,
                                std::function<Platform::Task<>()> animate, std::optional<int> spokenCount);

}  // namespace MyProject::NumberTriangle::TriangleAnswer
