#pragma once
#include <memory>
#include "Platform/Tasks/Task.h"

namespace MyProject {

struct ParentalSceneData;

// Opens the parent area's hub with the fade. The opener has already detached the record's event system
// and marked it to survive the load, so taps keep working through the change.
class ParentalSceneLoader final {
public:
    ParentalSceneLoader() = delete;

    static Platform::Task<void> LoadWithFadeAsync(std::shared_ptr<ParentalSceneData> entryData);
};

}  // namespace MyProject
