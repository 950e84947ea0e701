#pragma once
#include <memory>
#include <span>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class ThemeWorkStageData;

// Developers' stage shortcuts over a loaded stage list; every write starts at once and the task ends
// when all have ended.
namespace ThemeWorkStageDataExtensionMethods {

// Plays every stage not completed yet, all correct.
Platform::Task<void> AddThemeWorkPlayLogForDebugAsync(std::span<const std::shared_ptr<ThemeWorkStageData>> stages, const Platform::Component* owner);
// Gives seal 1 to every stage without a real seal.
Platform::Task<void> UpdateThemeWorkStageSealForDebugAsync(std::span<const std::shared_ptr<ThemeWorkStageData>> stages,
                                                           const Platform::Component* owner);

}  // namespace ThemeWorkStageDataExtensionMethods

}  // namespace MyProject
