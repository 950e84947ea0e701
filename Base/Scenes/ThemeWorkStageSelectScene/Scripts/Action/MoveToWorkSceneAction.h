#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectSceneData.h"
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenWorkTransition.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButton.h"

namespace MyProject {

class IPlayCountLimitNotice;
class PlayerData;
class ThemeWorkData;
class ThemeWorkStageData;
struct WorkSceneData;

namespace ThemeWorkStageSelect {

// Starts the work of a tapped stage and gives the work host the way back to the stage map: the play log
// of a clear, and the map's record after a clear or a Back.
class MoveToWorkSceneAction final : public Sorvel::CacheableBehaviour {
public:
    using Stages = std::vector<std::shared_ptr<ThemeWorkStageData>>;

    // Returns at once; the start runs on.
    void Run(std::shared_ptr<PlayerData> playerData, const ThemeWorkData* themeWorkData, std::shared_ptr<ThemeWorkStageData> themeWorkStageData,
             Stages themeWorkStageDatas, ThemeWorkStageSelectSceneData::OnBackAction onBack);
    Platform::Task<void> RunAsync(std::shared_ptr<PlayerData> playerData, const ThemeWorkData* themeWorkData,
                                  std::shared_ptr<ThemeWorkStageData> themeWorkStageData, Stages themeWorkStageDatas,
                                  ThemeWorkStageSelectSceneData::OnBackAction onBack);

    // The work background template of the stage's page; blank when the theme names no such row.
    static std::string GetWorkBackgroundTemplatePath(const ThemeWorkStageData& themeWorkStageData);

    void SetPlayCountLimitNotice(IPlayCountLimitNotice* notice) { m_playCountLimitNotice = notice; }

private:
    struct RunState;
    static std::shared_ptr<WorkSceneData> CreateWorkSceneData(std::shared_ptr<RunState> state, Platform::Ref<TweenWorkTransition> transition);
    static Platform::Task<void> OnAddPlayLogAsync(std::shared_ptr<RunState> state, Platform::Component* component, WorkResult workResult);
    static Platform::Task<void> ReturnAsync(std::shared_ptr<RunState> state, Platform::Component* component, bool isCleared);

    // The page's buttons in page order: the tapped stage's button is the one at its place on the page.
    std::vector<Platform::Ref<ThemeWorkStageButton>> m_themeWorkStageButtons;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<TweenWorkTransition> m_tweenWorkTransition;
    Platform::Ref<Platform::Component> m_playCountLimitNoticeComponent;
    // Set by code where the notice is not a scene component (tests).
    IPlayCountLimitNotice* m_playCountLimitNotice = nullptr;

public:
    PLATFORM_FIELDS(MoveToWorkSceneAction, m_themeWorkStageButtons, m_playerRestTimeChecker, m_tweenWorkTransition, m_playCountLimitNoticeComponent)
};

}  // namespace ThemeWorkStageSelect

}  // namespace MyProject
