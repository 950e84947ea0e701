#pragma once
#include <functional>
#include <string>
#include <utility>
#include "Base/Scripts/Scene/Common/WorkSceneData/OnAddPlayLogAsync.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// Entry record of the work host scenes (WorkMixScene, WorkCanvasScene). The opener owns the callbacks;
// the host only calls them. The parameterless record is what a host started without the loader gets:
// mission 1, a left-handed layout (the mirrored one is the default of the layouts), no confirmation.
struct WorkSceneData final {
    static constexpr const char* TypeName = "WorkSceneData";

    using ComponentAction = std::function<void(Platform::Component* component)>;
    using FadeInAsync = std::function<Platform::Task<>()>;

    WorkSceneData() = default;
    WorkSceneData(MyProject::WorkId workId, MyProject::MissionNumber missionNumber, bool isLeftHanded, bool isEnableBackCheckDialog,
                  std::string backgroundTemplatePath, ComponentAction onClickBackButton, ComponentAction onClickClearButton,
                  WorkCommon::OnAddPlayLogAsync onAddPlayLogAsync, FadeInAsync onWorkFadeInAsync)
        : WorkId(std::move(workId)),
          MissionNumber(missionNumber),
          IsLeftHanded(isLeftHanded),
          IsEnableBackCheckDialog(isEnableBackCheckDialog),
          BackgroundTemplatePath(std::move(backgroundTemplatePath)),
          OnClickBackButton(std::move(onClickBackButton)),
          OnClickClearButton(std::move(onClickClearButton)),
          OnAddPlayLogAsync(std::move(onAddPlayLogAsync)),
          OnWorkFadeInAsync(std::move(onWorkFadeInAsync)) {}

    MyProject::WorkId WorkId;
    MyProject::MissionNumber MissionNumber{1};
    bool IsLeftHanded = true;
    bool IsEnableBackCheckDialog = false;
    // Blank: the first row of the work background table.
    std::string BackgroundTemplatePath;
    // None: the back button's own default.
    ComponentAction OnClickBackButton;
    // None: back to mission select.
    ComponentAction OnClickClearButton;
    // None: the default play log.
    WorkCommon::OnAddPlayLogAsync OnAddPlayLogAsync;
    // None: the global fade-in, not awaited.
    FadeInAsync OnWorkFadeInAsync;
};

}  // namespace MyProject
