/*
 * Declares the theme work menu scene and the state its start, filter and exits share. DoStart
 * fills the player data, the full folder list and the cells once; SetupThemeWorkFolderCells then
 * derives the shown list from them whenever the level changes. The folder lists hold borrowed
 * pointers, while the cells are held through Refs that can become empty. The accessors expose that
 * state for reading and carry real data only after DoStart has passed its first wait.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffectPlayer.h"
#include "Base/Scenes/ThemeWorkSelectScene/Scripts/UI/ThemeWorkFolderCell.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/UI/WorkLevelTabButtons/WorkLevelTabButtons.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {

class PlayerData;
class ThemeWorkData;
class ThemeWorkFolderData;

// The child's theme works in folders under a level tab; an open theme work leads to its stage map, a finished
// one also to its certificate.
class ThemeWorkSelectScene final : public MenuSceneBase<ThemeWorkSelectScene, ThemeWorkSelectSceneData> {
public:
    // The level tab, kept between visits for the life of the app; a reset entry sets it back to all levels.
    static Platform::EngineLocal<Sorvel::Selectable<int>> m_selectedWorkLevel;

    const std::shared_ptr<PlayerData>& CurrentPlayerData() const { return m_currentPlayerData; }
    // The folders listed now, in table order.
    const std::vector<const ThemeWorkFolderData*>& ShownFolders() const { return m_themeWorkFolderDatas; }
    // Also finds cells that are currently hidden, as it searches them all; null when the folder
    // has none.
    ThemeWorkFolderCell* FolderCellOf(const ThemeWorkFolderData& folder) const;

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}

private:
    void SetupTabButtons();
    void JumpToThemeWork(const std::string& themeWorkId);
    void SetupThemeWorkFolderCells();
    void MoveToThemeWorkStageSelectScene(const ThemeWorkData& themeWorkData);
    void MoveToCertificate(const ThemeWorkData& themeWorkData);
    // The coroutines keep only the pointer, so the theme must outlive their waits; each also holds
    // a share of the player data meanwhile.
    Platform::Task<void> MoveToThemeWorkStageSelectSceneAsync(const ThemeWorkData* themeWorkData);
    Platform::Task<void> MoveToCertificateAsync(const ThemeWorkData* themeWorkData);
    void OnClickBackButton();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<Platform::Text> m_sealCount;
    Platform::Ref<Platform::Text> m_certificateCount;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<Platform::RectTransform> m_themeWorkFolderCellParent;
    // Copied once per enabled folder under m_themeWorkFolderCellParent.
    Platform::Ref<Platform::Node> m_themeWorkFolderCellSource;
    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    Platform::Ref<Platform::Node> m_lockText;
    // Supplies the cell positions and list height; without it DoStart builds no cells.
    Platform::Ref<ThemeWorkSelectSceneUtils> m_utils;
    Platform::Ref<WorkLevelTabButtons> m_workLevelTabButtons;
    Platform::Ref<AchievementUnlockEffectPlayer> m_achievementUnlockEffectPlayer;

    std::shared_ptr<PlayerData> m_currentPlayerData;
    // Enabled folders in the player data's order, filled once per start and not owned.
    std::vector<const ThemeWorkFolderData*> m_allThemeWorkFolderDatas;
    // The part of the list above that passes the filter, in the same order; cleared and refilled
    // on each change.
    std::vector<const ThemeWorkFolderData*> m_themeWorkFolderDatas;
    // One entry per enabled folder, hidden ones included; an entry can be empty.
    std::vector<Platform::Ref<ThemeWorkFolderCell>> m_themeWorkFolderCells;
    // Copied from the entry data and passed along to later scenes, so it survives the round trip
    // back here.
    std::function<void()> m_onBack;
    // Shared by all three exits and set by whichever comes first.
    bool m_isLeaving = false;

public:
    // Lists the component and node references only; the state built by DoStart stays out.
    PLATFORM_FIELDS(ThemeWorkSelectScene, m_backButton, m_sealCount, m_certificateCount, m_playerIcon, m_playTimePanel, m_restStartDialog,
                    m_playerRestTimeChecker, m_themeWorkFolderCellParent, m_themeWorkFolderCellSource, m_scrollRect, m_lockText, m_utils,
                    m_workLevelTabButtons, m_achievementUnlockEffectPlayer)
};

}  // namespace MyProject
