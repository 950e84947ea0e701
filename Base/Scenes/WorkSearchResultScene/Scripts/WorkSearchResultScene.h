#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneData.h"
#include "Base/Scenes/WorkSelectScene/Scripts/WorkSelectSaveData.h"
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Base/Scripts/Scene/Common/WorkGridScreen/WorkGridScreen.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderDatas.h"
#include "Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonGridView.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonGridView.h"
#include "Base/Scripts/UI/WorkGridView/WorkFolderDialog.h"
#include "Base/Scripts/UI/WorkLevelTabButtons/WorkLevelTabButtons.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

class PlayerData;
class WorkCategoryMaster;
class WorkData;

// Remembers the same as work select, in a store of its own.
using WorkSearchResultSaveData = WorkSelectSaveData;

// The works of one category in the grid of work select, under a title in the category's colours; a work
// opens mission select, whose Back comes back here.
class WorkSearchResultScene final : public MenuSceneBase<WorkSearchResultScene, WorkSearchResultSceneData> {
public:
    // Kept between visits, apart from work select's; a reset entry selects all levels and clears the save data.
    static Platform::EngineLocal<Sorvel::Selectable<int>> m_selectedWorkLevel;
    static Platform::EngineLocal<WorkSearchResultSaveData> m_saveData;

    // This category again at the same work, silently.
    void Reload();
    // The category offset rows away in the whole table, wrapping at both ends.
    void ChangeWorkCategory(int offset);
    // The row offset rows away from the one with workCategoryId (from before the first row when none has it).
    static const WorkCategoryMaster* GetOffsetWorkCategory(const std::string& workCategoryId, int offset);

    const std::shared_ptr<PlayerData>& CurrentPlayerData() const { return m_currentPlayerData; }
    const WorkCategoryMaster* CurrentWorkCategoryMaster() const { return m_workCategoryMaster; }
    const WorkFileOrFolderDatas::CellList& FilteredWorkFileOrFolderDatas() const { return m_filteredWorkFileOrFolderDatas; }
    bool IsPlayingVoice() const { return m_voice.IsPlaying(); }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}
    void OnDestroy() override;

private:
    void SetupTabButtons();
    void SetupWorkFileOrFolderButtonGridView();
    void OnClickWorkFileButton(const WorkData& workData);
    Platform::Task<void> OnClickWorkFolderButtonAsync(const WorkFolderData* workFolderData, bool isPlayOpenAnimation);
    void OnClickBackButton();
    void PlayVoice();
    void Teardown();
    void Reopen(const std::string& workCategoryId, bool isPlayVoice) const;

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<TextIdComponent> m_titleText;
    Platform::Ref<ButtonEvent> m_titleTextButton;
    Platform::Ref<Platform::Text> m_workShowSettingText;
    Platform::Ref<TextIdComponent> m_missingCategoryText;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<WorkLevelTabButtons> m_workLevelTabButtons;
    Platform::Ref<WorkFileOrFolderButtonGridView> m_workFileOrFolderButtonGridView;
    Platform::Ref<WorkFileButtonGridView> m_workFileButtonGridView;
    Platform::Ref<WorkFolderDialog> m_workFolderDialog;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    std::vector<Platform::Ref<WorkCategoryColorImageBase>> m_workCategoryColorImages;
    std::string m_colorMasterTable = "Master/work_category_color";

    std::shared_ptr<PlayerData> m_currentPlayerData;
    WorkGridScreen::Menu m_menu;
    WorkFileOrFolderDatas::CellList m_filteredWorkFileOrFolderDatas;
    std::string m_workCategoryId;
    const WorkCategoryMaster* m_workCategoryMaster = nullptr;
    WorkId m_workId;
    std::function<void()> m_onBack;
    OwnedVoice m_voice;
    bool m_isLeaving = false;

public:
    PLATFORM_FIELDS(WorkSearchResultScene, m_backButton, m_titleText, m_titleTextButton, m_workShowSettingText, m_missingCategoryText, m_playerIcon,
                    m_playTimePanel, m_restStartDialog, m_workLevelTabButtons, m_workFileOrFolderButtonGridView, m_workFileButtonGridView,
                    m_workFolderDialog, m_playerRestTimeChecker, m_workCategoryColorImages, m_colorMasterTable)
};

}  // namespace MyProject
