#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Scenes/AchievementScene/Scripts/SceneData/AchievementSceneData.h"
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementConditionDialog.h"
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementDetailDialog.h"
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementGridView.h"
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementShinyTween.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffectPlayer.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Packages/Sorvel.UIDebugPanel/Runtime/DebugPanel.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class AchievementMaster;
class PlayerData;

// The child's card album: every achievement in table order, a card once unlocked, an empty panel
// before; a card opens its detail, an empty panel its condition and the way to the screen that earns it.
class AchievementScene final : public MenuSceneBase<AchievementScene, AchievementSceneData> {
public:
    static constexpr const char* DUMMY_SPRITE_PATH = "Sprites/achievement_card/dummy.png";

    // The labels of the developer panel's entries (the scene file's).
    struct DebugPanelTexts {
        std::string reload, unlockEffect;
        PLATFORM_RECORD(DebugPanelTexts, reload, unlockEffect)
    };

    // Unlocked for the child and never announced, in table order.
    static std::vector<std::string> GetUnlockEffectIds(const PlayerData& playerData);
    // The index offset rows on, wrapping round both ends; -1 for a row that is not in the table.
    static int WrapIndex(int index, int offset, int count);

    void OnClickCardPanel(const AchievementMaster& achievementMaster);
    void OnClickEmptyPanel(const AchievementMaster& achievementMaster);
    void OnClickBackButton();
    // The back action handed to every screen reached from the condition dialog.
    void OnBack(const std::string& achievementId);
    Platform::Task<void> TeardownAsync();
    void ChangeAchievementDetailDialog(int offset);
    void ChangeAchievementConditionDialog(int offset);
    // Development only: the scene again with its entry data; the unlock effect of the rows, shown
    // without recording anything, once the debug panel is folded away.
    void Reload();
    void PlayAchievementUnlockEffect(std::vector<const AchievementMaster*> rows);
    Sorvel::DebugPanel* DebugPanel() const { return m_debugPanel.Get(); }
    const DebugPanelTexts& GetDebugPanelTexts() const { return m_debugPanelTexts; }

    const std::shared_ptr<PlayerData>& CurrentPlayerData() const { return m_currentPlayerData; }
    const AchievementMaster* SelectedAchievementMaster() const { return m_selectedAchievementMaster; }
    const std::set<std::string>& NewlyCollectionViewedAchievementIds() const { return m_newlyCollectionViewedAchievementIds; }
    // The ids whose unlock effect this entry plays after the fade-in.
    const std::vector<std::string>& UnlockEffectIds() const { return m_unlockEffectIds; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}

private:
    void Setup();
    // In a build with the debug tools: reload, and the unlock effect of the child's cards.
    void SetupDebugPanel();
    Platform::Task<void> OnClickEmptyPanelAsync(const AchievementMaster* achievementMaster);
    Platform::Task<void> MoveToDestinationAsync(const AchievementMaster* achievementMaster);
    // The row offset rows from the selected one, or none without a selected row.
    const AchievementMaster* MoveSelection(int offset);

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<Platform::Text> m_cardCountText;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<AchievementGridView> m_achievementGridView;
    Platform::Ref<AchievementUnlockEffectPlayer> m_achievementUnlockEffectPlayer;
    Platform::Ref<AchievementConditionDialog> m_achievementConditionDialog;
    Platform::Ref<AchievementDetailDialog> m_achievementDetailDialog;
    Platform::Ref<AchievementShinyTween> m_achievementShinyTween;
    Platform::Ref<Sorvel::DebugPanel> m_debugPanel;
    DebugPanelTexts m_debugPanelTexts;

    std::set<std::string> m_newlyCollectionViewedAchievementIds;
    std::shared_ptr<PlayerData> m_currentPlayerData;
    const AchievementMaster* m_selectedAchievementMaster = nullptr;
    std::function<void()> m_onBack;
    std::vector<std::string> m_unlockEffectIds;
    std::shared_ptr<Platform::Sprite> m_dummySprite;
    bool m_isLeaving = false;

public:
    PLATFORM_FIELDS(AchievementScene, m_backButton, m_cardCountText, m_playerIcon, m_playTimePanel, m_restStartDialog, m_playerRestTimeChecker,
                    m_achievementGridView, m_achievementUnlockEffectPlayer, m_achievementConditionDialog, m_achievementDetailDialog, m_achievementShinyTween,
                    m_debugPanel, m_debugPanelTexts)
};

}  // namespace MyProject
