#pragma once
#include <optional>
#include <string>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageData.h"

namespace Platform {
class Component;
}

namespace MyProject::DrawPoint {

// Stage files "DrawPoint/NNN" (the pattern id, at least three digits) in the built-in resources,
// gzip-compressed JSON.
class DrawPointLoader final {
public:
    DrawPointLoader() = delete;

    static std::string Path(int patternId);
    // Bound to the component's lifetime. None when there is no such file; a file that is not gzip, not
    // the stage form or a stage that cannot be played fails naming its path.
    static Platform::Task<std::optional<DrawPointStageData>> LoadAsync(const Platform::Component* component, int patternId);
};

}  // namespace MyProject::DrawPoint
