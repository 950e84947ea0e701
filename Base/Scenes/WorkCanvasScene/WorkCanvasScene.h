#pragma once
#include <functional>
#include "Base/Scenes/WorkMixScene/WorkHostScene.h"

namespace MyProject {

// The work host without background, mask or task-change animations: the header plays in and each task
// replaces the last in place, after the controller's own fade-out when it gives one.
class WorkCanvasScene final : public WorkHostScene<WorkCanvasScene> {
public:
    using IWorkMixScene::Answer;
    // onFadeOutAsync runs once the next template has loaded, before the old controller's Teardown;
    // isOnlyFadeOut is not used by this host.
    Platform::Task<> Answer(bool isOnlyFadeOut, std::function<Platform::Task<>()> onFadeOutAsync) override;

protected:
    void ReadyEntrances() override;
    Platform::Task<> SetupFirstTaskAsync() override { return SetupTaskAsync(nullptr); }
    Platform::Task<> PlayInAsync() override;

private:
    Platform::Task<> SetupTaskAsync(std::function<Platform::Task<>()> onFadeOutAsync);
    Platform::Task<> NextTaskAsync(std::function<Platform::Task<>()> onFadeOutAsync);
};

}  // namespace MyProject
