#pragma once
#include <functional>
#include "Base/Scenes/WorkMixScene/WorkHostScene.h"
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"
#include "Base/Scripts/Work/Common/WorkAreaComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteMask.h"

namespace MyProject {

class WorkBackgroundComponent;

// The host scene of a work: one mission of five tasks from the first set-up to the clear, the play log
// and the return to the opener, with the work area masked and each task moved out and in.
class WorkMixScene final : public WorkHostScene<WorkMixScene> {
public:
    using IWorkMixScene::Answer;
    // isOnlyFadeOut picks the exit; onFadeOutAsync is not used by this host.
    Platform::Task<> Answer(bool isOnlyFadeOut, std::function<Platform::Task<>()> onFadeOutAsync) override;

protected:
    Platform::Task<> LoadBackgroundAsync(std::shared_ptr<WorkSceneData> data) override;
    void ReadyEntrances() override;
    // The background's colour on the camera and the mask.
    Platform::Task<> OnBeforeFirstTaskAsync(std::shared_ptr<WorkSceneData> data) override;
    Platform::Task<> SetupFirstTaskAsync() override { return SetupTaskAsync(); }
    Platform::Task<> PlayInAsync() override;

private:
    Platform::Task<> SetupTaskAsync();
    Platform::Task<> NextTaskAsync(bool isOnlyFadeOut);

    Platform::Ref<Platform::SpriteMask> m_spriteMask;
    // The work-area drop and the task covers: shell parts (or any TweenControllerBase).
    Platform::Ref<Platform::Component> m_tweenWorkAreaOut;
    // Keeps touches off the work from the end of a task until the next has played in.
    Platform::Ref<Platform::Node> m_frontFrame;
    Platform::Ref<Platform::Component> m_tweenTaskOut1;
    Platform::Ref<Platform::Component> m_tweenTaskOut2;
    Platform::Ref<Platform::Component> m_tweenTaskIn;
    Platform::Ref<TweenControllerBase> m_tweenWorkAreaIn;
    Platform::Ref<Platform::Node> m_tweenBackgroundInParent;
    // The node the work-area entrance and drop move: the area, its mask and the task parent.
    Platform::Ref<WorkAreaComponent> m_workArea;

    // The copy of the background's entrance under m_tweenBackgroundInParent, and its colour.
    Platform::Ref<TweenControllerBase> m_tweenBackgroundIn;
    Platform::Ref<WorkBackgroundComponent> m_background;

    PLATFORM_FIELDS_BASE(WorkMixScene, WorkHostScene<WorkMixScene>, m_spriteMask, m_tweenWorkAreaOut, m_frontFrame, m_tweenTaskOut1,
                         m_tweenTaskOut2, m_tweenTaskIn, m_tweenWorkAreaIn, m_tweenBackgroundInParent, m_workArea)
};

}  // namespace MyProject
