/*
 * Bundles the settings, callbacks and task-scene objects that the common work scene takes when it
 * initialises. The constructor fills the fields and there are no setters, so a record shared as a
 * pointer to const stays as it was built. It owns its string and callbacks, but refers to the work
 * area and the camera through Ref and hands them out as raw pointers.
 */
#pragma once
#include <functional>
#include <string>
#include "Base/Scenes/WorkCommonScene/GetWorkResultDelegate.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/OnAddPlayLogAsync.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/Work/Common/WorkAreaComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/Camera.h"

namespace MyProject::WorkCommon {

// What a task scene hands the common work scene it loads over itself.
class WorkCommonSceneData final {
public:
    using ComponentAction = std::function<void(Platform::Component* component)>;

    // Neighbouring parameters share a type: the two flags, and the back and clear actions. Swapped
    // arguments would still compile, so check their order at each call.
    WorkCommonSceneData(MyProject::WorkId workId, MyProject::MissionNumber missionNumber, GetWorkResultDelegate onGetWorkResult,
                        WorkAreaComponent* workArea, Platform::Camera* workSceneMainCamera, bool isLeftHanded, bool isEnableBackCheckDialog,
                        std::string backgroundTemplatePath, ComponentAction onClickBackButton, ComponentAction onClickClearButton,
                        WorkCommon::OnAddPlayLogAsync onAddPlayLogAsync, std::function<void()> onChangedTaskNumberDebug)
        : m_workId(std::move(workId)),
          m_missionNumber(missionNumber),
          m_onGetWorkResult(std::move(onGetWorkResult)),
          m_workArea(workArea),
          m_workSceneMainCamera(workSceneMainCamera),
          m_isLeftHanded(isLeftHanded),
          m_isEnableBackCheckDialog(isEnableBackCheckDialog),
          m_backgroundTemplatePath(std::move(backgroundTemplatePath)),
          m_onClickBackButton(std::move(onClickBackButton)),
          m_onClickClearButton(std::move(onClickClearButton)),
          m_onAddPlayLogAsync(std::move(onAddPlayLogAsync)),
          m_onChangedTaskNumberDebug(std::move(onChangedTaskNumberDebug)) {}

    // This reference, like the others returned here, points into the record and is valid for as
    // long as the record lives.
    const MyProject::WorkId& WorkId() const { return m_workId; }
    MyProject::MissionNumber MissionNumber() const { return m_missionNumber; }
    const GetWorkResultDelegate& OnGetWorkResult() const { return m_onGetWorkResult; }
    // Read from the Ref at the time of the call, so test it for null and fetch it again after a
    // wait instead of keeping the pointer.
    WorkAreaComponent* WorkArea() const { return m_workArea.Get(); }
    Platform::Camera* WorkSceneMainCamera() const { return m_workSceneMainCamera.Get(); }
    bool IsLeftHanded() const { return m_isLeftHanded; }
    bool IsEnableBackCheckDialog() const { return m_isEnableBackCheckDialog; }
    // Blank: the first background of the table.
    const std::string& BackgroundTemplatePath() const { return m_backgroundTemplatePath; }
    const ComponentAction& OnClickBackButton() const { return m_onClickBackButton; }
    const ComponentAction& OnClickClearButton() const { return m_onClickClearButton; }
    // The getter has the same name as its type and hides it inside the class, which is why the
    // type is written with its namespace.
    const WorkCommon::OnAddPlayLogAsync& OnAddPlayLogAsync() const { return m_onAddPlayLogAsync; }
    // Kept for debug tools; the scene never calls it.
    const std::function<void()>& OnChangedTaskNumberDebug() const { return m_onChangedTaskNumberDebug; }

private:
    // Fields are initialised in this order, whatever order the constructor lists them in; keep the
    // two alike when adding one.
    MyProject::WorkId m_workId;
    MyProject::MissionNumber m_missionNumber;
    GetWorkResultDelegate m_onGetWorkResult;
    Platform::Ref<WorkAreaComponent> m_workArea;
    Platform::Ref<Platform::Camera> m_workSceneMainCamera;
    // The flags have no default value, so a further constructor would have to set both.
    bool m_isLeftHanded;
    bool m_isEnableBackCheckDialog;
    std::string m_backgroundTemplatePath;
    // A std::function may be empty, and calling an empty one throws std::bad_function_call, so
    // test it before the call.
    ComponentAction m_onClickBackButton;
    ComponentAction m_onClickClearButton;
    WorkCommon::OnAddPlayLogAsync m_onAddPlayLogAsync;
    std::function<void()> m_onChangedTaskNumberDebug;
};

}  // namespace MyProject::WorkCommon
