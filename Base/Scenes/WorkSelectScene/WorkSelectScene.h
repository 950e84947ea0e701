#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/WorkSelectScene/Scripts/WorkSelectSaveData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderDatas.h"
#include "Base/Scripts/System/Data/WorkFolderDatas.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonGridView.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonGridView.h"
#include "Base/Scripts/UI/WorkGridView/WorkFolderDialog.h"
#include "Base/Scripts/Scene/Common/WorkGridScreen/WorkGridScreen.h"
#include "Base/Scripts/UI/WorkLevelTabButtons/WorkLevelTabButtons.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace Platform {
class AudioClip;
}

namespace MyProject {

class PlayerData;
class WorkData;

// The child's selection works as a grid of works and folders under a level tab; a work opens mission select.
class WorkSelectScene final : public MenuSceneBase<WorkSelectScene, WorkSelectSceneData> {
public:
    // Kept between visits for the life of the app (one engine); a reset entry clears the save data.
    static Platform::EngineLocal<Sorvel::Selectable<int>> m_selectedWorkLevel;
    static Platform::EngineLocal<WorkSelectSaveData> m_saveData;

    // Work select again for the same child and work, not reset, all levels.
    void Reload();

    const std::shared_ptr<PlayerData>& CurrentPlayerData() const { return m_currentPlayerData; }
    const WorkFileOrFolderDatas::CellList& FilteredWorkFileOrFolderDatas() const { return m_filteredWorkFileOrFolderDatas; }
    const std::string& ComprehensionTestVoiceFileName() const { return m_comprehensionTestVoiceFileName; }
    // The grid's entries for rows of this many cells: the empty cells that pad a group to four, cut to
    // those that finish its last row, so no row is wholly empty.
    static WorkFileOrFolderDatas::CellList WithoutEmptyRows(WorkFileOrFolderDatas::CellList cells, int columns);

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}

private:
    void SetupTabButtons();
    // keepTop: the first work the child saw stays in the top row (new columns), else back to the top.
    void SetupWorkFileOrFolderButtonGridView(bool keepTop = false);
    void OnChangeSelectedWorkLevel();
    // The grid filled again for its new number of columns, the first entry the child saw kept at the top.
    void OnChangeGridColumns();
    void OnClickWorkFileButton(const WorkData& workData);
    Platform::Task<void> OnClickWorkFileButtonAsync(std::string workId);
    Platform::Task<void> OnClickWorkFolderButtonAsync(const WorkFolderData* workFolderData, bool isPlayOpenAnimation);
    void OnClickBackButton();
    void OnClickWorkSearchButton();
    void OnClickComprehensionTestButton();
    // Work select again at this work, handing the current Back on.
    std::function<void()> MakeBackToHere(WorkId workId, bool isBackFromWorkSearchScene, bool isBackFromComprehensionTest = false) const;

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<ButtonEvent> m_workSearchButton;
    Platform::Ref<TweenScaleInPlayer> m_workSearchButtonTweenScaleInPlayer;
    // The way into the test folders, with what it says when tapped.
    Platform::Ref<ButtonEvent> m_comprehensionTestButton;
    Platform::Ref<TweenScaleInPlayer> m_comprehensionTestButtonTweenScaleInPlayer;
    std::string m_comprehensionTestVoiceFileName;
    Platform::Ref<Platform::Text> m_sealCount;
    Platform::Ref<Platform::Text> m_medalCount;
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

    std::shared_ptr<PlayerData> m_currentPlayerData;
    WorkGridScreen::Menu m_menu;
    WorkFileOrFolderDatas::CellList m_filteredWorkFileOrFolderDatas;
    WorkId m_workId;
    std::function<void()> m_onBack;
    bool m_isLeaving = false;
    // Loaded at start, so the tap speaks at once and the voice goes on over the next screen.
    std::shared_ptr<Platform::AudioClip> m_comprehensionTestVoice;

public:
    PLATFORM_FIELDS(WorkSelectScene, m_backButton, m_workSearchButton, m_workSearchButtonTweenScaleInPlayer, m_sealCount, m_medalCount,
                    m_workShowSettingText, m_missingCategoryText, m_playerIcon, m_playTimePanel, m_restStartDialog, m_workLevelTabButtons,
                    m_workFileOrFolderButtonGridView, m_workFileButtonGridView, m_workFolderDialog, m_playerRestTimeChecker,
                    m_comprehensionTestButton, m_comprehensionTestButtonTweenScaleInPlayer, m_comprehensionTestVoiceFileName)
};

}  // namespace MyProject
