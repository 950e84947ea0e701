#pragma once
// Stand-ins for the shell animations the common scenes drive: each writes what it was asked into one
// log, so a test reads the order of the shell's steps.
#include <string>
#include <vector>
#include "Base/Scenes/WorkCommonScene/WorkShellTweens.h"
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"
#include "Base/Scripts/Work/Common/WorkAreaComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace WorkShellTest {

// "star:Play", "clear:Ready", "progress:3", ... in the order asked.
std::vector<std::string>& Log();
bool Logged(const std::string& entry);

// Plays for m_frames frames, or until Release when m_isWaitForRelease (the clear effect waits for a tap).
class StandInShellTween final : public Platform::Component, public MyProject::WorkCommon::IWorkShellReadyTween {
public:
    void Ready() override;
    Platform::Task<> PlayAsync() override;
    void Release() { m_release.TrySetResult(); }
    int PlayCount() const { return m_playCount; }

    std::string m_name;
    int m_frames = 2;
    bool m_isWaitForRelease = false;

private:
    int m_playCount = 0;
    Platform::TaskCompletionSource<> m_release;
    PLATFORM_FIELDS(StandInShellTween, m_name, m_frames, m_isWaitForRelease)
};

class StandInProgressBar final : public Platform::Component, public MyProject::WorkCommon::IProgressBarState {
public:
    void Ready() override { Log().push_back("progress:Ready"); }
    void Play(int taskNumber) override { Log().push_back("progress:" + std::to_string(taskNumber)); }
};

// An entrance that moves its node a little; the work-area one also takes the work area.
class StandInEntrance final : public MyProject::TweenControllerBase, public MyProject::WorkCommon::IWorkAreaEntrance {
public:
    void SetWorkAreaNode(MyProject::WorkAreaComponent* workArea) override { m_workArea = workArea; }
    MyProject::WorkAreaComponent* WorkArea() const { return m_workArea.Get(); }

    std::string m_name;

protected:
    Platform::Tween PlayCore() override;

private:
    Platform::Ref<MyProject::WorkAreaComponent> m_workArea;
    PLATFORM_FIELDS(StandInEntrance, m_name)
};

}  // namespace WorkShellTest
