#pragma once
#include <memory>
#include <span>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class MissionData;

namespace MissionDataExtensionMethods {

// Sets every listed mission's seal back to none, one write after another, with taps blocked and the
// "Network" counter held for the whole run (both released on failure too). Completed flags stay.
Platform::Task<void> ResetSealIdsAsync(std::span<const std::shared_ptr<MissionData>> missionDatas, const Platform::Component* owner);

}  // namespace MissionDataExtensionMethods

}  // namespace MyProject
