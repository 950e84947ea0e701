#pragma once
#include <functional>
#include <string>
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::WorkCommon {

// The right-answer step both common scenes take once their task counter has gone on: taps blocked,
// the star awaited, then the progress bar shows the new task. Canceled when the token fires before or
// after the star; the tap block ends on every path.
Platform::Task<> PlayRightAnswerAsync(Platform::CancellationToken token, std::string tapBlockName, std::function<Platform::Task<>()> playStar,
                                      std::function<void()> showProgress);

}  // namespace MyProject::WorkCommon
