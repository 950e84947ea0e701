/*
 * Bulk writes over a list of stages: each function picks the stages that still need the write,
 * starts one task per stage and returns a single task that waits for them. The picked stages
 * travel with that task, so the caller's list may go away in the meantime.
 */
#include "Base/Scripts/System/Data/ThemeWorkStageDataExtensionMethods.h"

#include <vector>

#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject::ThemeWorkStageDataExtensionMethods {

namespace {
// Drops the result so that tasks of different types fit into one list; an exception still passes
// through the co_await.
template <class T>
Platform::Task<void> Discard(Platform::Task<T> task) {
    co_await task;
}

// Taken by value, the stages live in the coroutine's frame and so outlast the writes that run on
// them.
Platform::Task<void> AwaitAll(std::vector<std::shared_ptr<ThemeWorkStageData>> keepAlive, std::vector<Platform::Task<>> writes) {
    auto all = Platform::WhenAll(std::move(writes));
    co_await all;
    keepAlive.clear();
}
}  // namespace

Platform::Task<void> AddThemeWorkPlayLogForDebugAsync(std::span<const std::shared_ptr<ThemeWorkStageData>> stages, const Platform::Component* owner) {
    std::vector<std::shared_ptr<ThemeWorkStageData>> picked;
    std::vector<Platform::Task<>> writes;
    for (const auto& stage : stages) {
        if (!stage->IsNotCompleted()) continue;
        picked.push_back(stage);
        writes.push_back(Discard(stage->AddThemeWorkPlayLogAsync(owner, WorkResult::AllCorrect)));
    }
    return AwaitAll(std::move(picked), std::move(writes));
}

Platform::Task<void> UpdateThemeWorkStageSealForDebugAsync(std::span<const std::shared_ptr<ThemeWorkStageData>> stages,
                                                           const Platform::Component* owner) {
    std::vector<std::shared_ptr<ThemeWorkStageData>> picked;
    std::vector<Platform::Task<>> writes;
    for (const auto& stage : stages) {
        // Looks at the seal alone, so stages not yet completed are picked too.
        if (!stage->IsNotAffix()) continue;
        picked.push_back(stage);
        writes.push_back(Discard(stage->UpdateThemeWorkStageSealAsync(owner, 1)));
    }
    return AwaitAll(std::move(picked), std::move(writes));
}

}  // namespace MyProject::ThemeWorkStageDataExtensionMethods
