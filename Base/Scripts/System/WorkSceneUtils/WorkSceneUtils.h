#pragma once
#include <array>
#include <functional>
#include <string>
#include "Base/Scripts/Master/BgmMaster/BgmType.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/OnAddPlayLogAsync.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IHasWorkStatus;

// What the two work host scenes share: music, crash-report keys, the grade and the road after a clear.
class WorkSceneUtils final {
public:
    WorkSceneUtils() = delete;

    using ComponentAction = std::function<void(Platform::Component* component)>;

    static constexpr std::array<BgmType, 3> BGM_TYPES{BgmType::WORK_1, BgmType::WORK_2, BgmType::WORK_3};

    // One of BGM_TYPES at random, not awaited, without a forced restart.
    static void PlayBgm();

    static void SetCrashReportCustomKey(const IHasWorkStatus& workStatus);
    static void SetCrashReportCustomKey(const std::string& workId = {}, const std::string& missionNumber = {},
                                        const std::string& currentTaskNumber = {});

    // 0: AllCorrect; 1 to 3: FewMistakes; anything else: ManyMistakes.
    static WorkResult GetWorkResult(int missCount);

    // Taps are blocked only while the road starts. With a clear effect the play log and the effect run
    // together and the return follows both; a play log that fails (the store has shown its error, the
    // result stays in memory) still returns once the effect has ended, so the child is never stuck.
    // Nothing returns once the component is gone.
    static Platform::Task<> ClearAsyncImpl(Platform::Component* component, WorkId workId, MissionNumber missionNumber, WorkResult workResult,
                                           std::function<Platform::Task<>()> playClearEffect, std::function<void()> onStopSpeechTitleText,
                                           ComponentAction onClickClearButton, WorkCommon::OnAddPlayLogAsync onAddPlayLogAsync);

    // The clear callback when given, else mission select with a fade for the work and cleared mission.
    static void MoveToMissionSelectScene(Platform::Component* workMixScene, const std::function<void()>& onStopSpeechTitleText,
                                         const ComponentAction& onClickClearButton, const WorkId& workId, MissionNumber missionNumber);

    // The play log of a directly started or default-opened work: today's play count and the mission's
    // log of the current child (a placeholder child is made first when none exists).
    static Platform::Task<> OnAddPlayLogAsync(Platform::Component* component, WorkId workId, MissionNumber missionNumber, WorkResult workResult);
};

}  // namespace MyProject
