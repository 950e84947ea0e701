/*
 * Declares the scene together with the state its coroutines share. The Refs point at components of
 * the scene, the shared pointers and handles own data and assets, and the raw theme pointer owns
 * nothing. The private coroutines build on one another: DoStart runs SetupAsync and
 * SelectSealAsync for the first page, and SetPageIndexAsync runs them again through
 * SetupAndSelectSeal for later ones. m_selectedPageIndex ties them together, as the page to build
 * is read from it and not passed along.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectSceneData.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffectPlayer.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Packages/Sorvel.UIDebugPanel/Runtime/DebugPanel.h"
#include "Packages/Sorvel.UIDebugText/Runtime/DebugText.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/TextAsset.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Action/MoveToWorkSceneAction.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ArrowButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/BackgroundImage.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/SealSelectDialogPanel.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLine.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLineEditor.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/SplineToLineRenderer.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageSetButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageStamp.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenClearEffect.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenPageTransition.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenStageButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenStartTransition.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/WorkDetail/WorkPlayCountPanel.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/UI/SealSelect/SelectSealAction.h"
#include "Base/Scripts/UI/SealSelect/TweenSealIcon.h"
#include "Base/Scripts/UI/Stamp/TweenStampEffect.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {
// Only pointers to these two are used here, so a declaration is enough.
class SealMaster;
class ThemeWorkData;

// The stage map of one theme work: 40 stages on 4 pages of 10 along a path. After a clear it offers the
// seal for the stage, turns to the next page after a page's tenth stage and hands over to the
// certificate after the fortieth.
class ThemeWorkStageSelectScene final : public MenuSceneBase<ThemeWorkStageSelectScene, ThemeWorkStageSelectSceneData> {
public:
    using Stages = std::vector<std::shared_ptr<ThemeWorkStageData>>;

    // Calls the back action from the entry data if there is one, otherwise loads theme work select
    // with a fade.
    void OnClickBackButton();
    // Callers keep the page within 0 to 3. A play count given plays the play-count panel once the page is open.
    Platform::Task<void> SetPageIndexAsync(int pageIndex, float horizontalNormalizedPosition,
                                           std::optional<WorkPlayCountData> workPlayCountData = std::nullopt);
    // Starts the same turn without waiting for it, for callers that are not coroutines.
    void SetPageIndex(int pageIndex, float horizontalNormalizedPosition, std::optional<WorkPlayCountData> workPlayCountData = std::nullopt);

    // Counts from 0, so stages 11 to 20 are on page 1.
    int SelectedPageIndex() const { return m_selectedPageIndex.Value(); }
    // Null until DoStart has found the theme in the child's data.
    const ThemeWorkData* ThemeWork() const { return m_themeWorkData; }
    // The stages of the open page. Each page change refills this list, so a reference kept across
    // a turn shows the new page's stages.
    const Stages& PageStages() const { return m_themeWorkStageDatas; }
    const Stages& AllStages() const { return m_allThemeWorkStageDatas; }
    // The start routine has run to its end (the certificate handover ends it early).
    bool IsStarted() const { return m_isStarted; }
    // The clear effect of this visit has run to its end (false when there was none).
    bool IsClearEffectPlayed() const { return m_isClearEffectPlayed; }
    // Null when no debug panel is assigned; the same goes for the text below.
    Sorvel::DebugPanel* DebugPanel() const { return m_debugPanel.Get(); }
    Sorvel::DebugText* DebugText() const { return m_debugText.Get(); }

protected:
    // The start routine. It throws when there is no child or when the child lacks the theme work.
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}

private:
    // Builds the page held in m_selectedPageIndex. Pass -1, false and false when no play has just
    // ended.
    Platform::Task<void> SetupAsync(int playedStageNumber, bool isAlreadyCleared, bool isCleared);
    Platform::Task<void> SetupAndSelectSeal();
    // clearNumber counts from 1 and is -1 without a play. oldSealId is -1 when the entry data
    // brought no earlier seal.
    Platform::Task<void> SelectSealAsync(bool isClear, int clearNumber, int oldSealId);
    // Gives null when there is no dialog panel.
    Platform::Task<const SealMaster*> OpenSelectSealDialogAsync(bool isCompleteOpen, int number, std::optional<int> oldSealId);
    Platform::Task<void> NextPageAsync();
    // The achievements the record brings, then the rest-time checker.
    Platform::Task<void> PlayUnlockEffectAndCheckRestAsync();
    // Returns at once; the handover goes on in a coroutine of its own that ends with the
    // certificate scene loading.
    void MoveToCertificate();
    // Disposes and clears the three asset handles, and may be called when they are already null.
    void ReleaseHandles();

    // The Refs from here on are listed in PLATFORM_FIELDS below. The scene tests a Ref before
    // calling into its component, so an unassigned one skips its step instead of stopping the
    // scene.
    Platform::Ref<Platform::Camera> m_camera;
    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    Platform::Ref<ThemeWorkStageSelect::ArrowButton> m_leftArrowButton;
    Platform::Ref<ThemeWorkStageSelect::ArrowButton> m_rightArrowButton;
    // The position in the list is the page index: button 2 opens page 2.
    std::vector<Platform::Ref<ThemeWorkStageSelect::ThemeWorkStageSetButton>> m_themeWorkStageSetButtons;
    // One button for each place on a page, reused by every page. Place 0 shows stage 1 on page 0
    // and stage 31 on page 3.
    std::vector<Platform::Ref<ThemeWorkStageSelect::ThemeWorkStageButton>> m_themeWorkStageButtons;
    // Matched to the page's stages by position, as the buttons are.
    std::vector<Platform::Ref<ThemeWorkStageSelect::ThemeWorkStageButtonLine>> m_themeWorkStageButtonLines;
    Platform::Ref<TweenSealIcons> m_tweenSealIcons;
    Platform::Ref<SelectSealAction> m_selectSealAction;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<ThemeWorkStageSelect::MoveToWorkSceneAction> m_moveToWorkSceneAction;
    // Ground and sky get new sprites on each page change, from the background row of that page.
    Platform::Ref<ThemeWorkStageSelect::BackgroundImage> m_groundBackgroundImage;
    Platform::Ref<ThemeWorkStageSelect::BackgroundImage> m_skyBackgroundImage;
    Platform::Ref<ThemeWorkStageSelect::ParallaxBackground> m_skyBackgroundParallaxB;
    Platform::Ref<ThemeWorkStageSelect::ThemeWorkStageButtonLineEditor> m_themeWorkStageButtonLineEditor;
    Platform::Ref<ThemeWorkStageSelect::SplineToLineRenderers> m_splineToLineRenderers;
    // The full-screen stamp that comes up when the stamp on the map is tapped.
    Platform::Ref<TweenStampEffect> m_tweenStampEffect;
    Platform::Ref<ThemeWorkStageSelect::ThemeWorkStageStamp> m_themeWorkStageStamp;
    Platform::Ref<ThemeWorkStageSelect::SealSelectDialogPanel> m_sealSelectDialogPanel;
    // Played on the first clear of a page's first nine stages; the tenth uses the stamp effect
    // below.
    Platform::Ref<ThemeWorkStageSelect::TweenClearEffect> m_tweenClearEffect;
    Platform::Ref<ThemeWorkStageSelect::TweenClearStampEffect> m_tweenClearStampEffect;
    // Scrolls to the focus stage on entry from theme work select while the theme is unfinished.
    Platform::Ref<ThemeWorkStageSelect::TweenStartTransition> m_tweenStartTransition;
    // Covers page turns. On the way to the certificate its node is kept beyond this scene and
    // destroyed once it has opened there.
    Platform::Ref<ThemeWorkStageSelect::TweenPageTransition> m_tweenPageTransition;
    std::vector<Platform::Ref<ThemeWorkStageSelect::TweenArrowMoveLoop>> m_tweenArrowMoveLoops;
    Platform::Ref<ThemeWorkStageSelect::TweenThemeWorkStageStampLoop> m_tweenThemeWorkStageStampLoop;
    Platform::Ref<WorkPlayCountPanel> m_workPlayCountPanel;
    Platform::Ref<AchievementUnlockEffectPlayer> m_achievementUnlockEffectPlayer;
    // Carried for the developer's tools; nothing of the map fills them.
    Platform::Ref<Sorvel::DebugPanel> m_debugPanel;
    Platform::Ref<Sorvel::DebugText> m_debugText;

    // The page shown, from 0. The arrow buttons are given its address, so it must stay a member at
    // a fixed place while they are in use.
    Sorvel::Selectable<int> m_selectedPageIndex;
    std::shared_ptr<PlayerData> m_currentPlayerData;
    // Today's play count, loaded at the start; the panel shows it after a clear.
    std::optional<WorkPlayCountData> m_workPlayCountData;
    // Not owned: it is looked up among the theme works of m_currentPlayerData, which is held for
    // as long as the scene lives.
    const ThemeWorkData* m_themeWorkData = nullptr;
    // All stages of the theme, in the order in which pages are cut from them. It keeps each stage
    // alive across page turns.
    Stages m_allThemeWorkStageDatas;
    // The open page's part of the list above, sharing its entries: page 3 takes indexes 30 to 39.
    Stages m_themeWorkStageDatas;
    // The three handles hold the open page's assets. SetupAsync releases them before loading the
    // next page's, and OnDestroy releases the last ones.
    AssetLoader::Handle<Platform::Sprite> m_groundSpriteHandle;
    AssetLoader::Handle<Platform::Sprite> m_skySpriteHandle;
    AssetLoader::Handle<Platform::TextAsset> m_mapTextAssetHandle;
    ThemeWorkStageSelectSceneData::OnUpdatePlayLog m_onUpdateThemeWorkPlayLog;
    // Empty when the caller gave no back action; leaving then loads theme work select.
    ThemeWorkStageSelectSceneData::OnBackAction m_onBack;
    // The stage whose clear this visit follows; only its seal goes into the new play log.
    int m_clearedStageNumber = -1;
    bool m_isStarted = false;
    bool m_isClearEffectPlayed = false;

public:
    // A component Ref added to the class must be named here too, or it is not among the listed
    // fields.
    PLATFORM_FIELDS(ThemeWorkStageSelectScene, m_camera, m_backButton, m_playerIcon, m_playTimePanel, m_restStartDialog, m_scrollRect, m_leftArrowButton,
                    m_rightArrowButton, m_themeWorkStageSetButtons, m_themeWorkStageButtons, m_themeWorkStageButtonLines, m_tweenSealIcons,
                    m_selectSealAction, m_playerRestTimeChecker, m_moveToWorkSceneAction, m_groundBackgroundImage, m_skyBackgroundImage, m_skyBackgroundParallaxB,
                    m_themeWorkStageButtonLineEditor, m_splineToLineRenderers, m_tweenStampEffect, m_themeWorkStageStamp, m_sealSelectDialogPanel, m_tweenClearEffect,
                    m_tweenClearStampEffect, m_tweenStartTransition, m_tweenPageTransition,
                    m_tweenArrowMoveLoops, m_tweenThemeWorkStageStampLoop, m_workPlayCountPanel, m_achievementUnlockEffectPlayer, m_debugPanel, m_debugText)

protected:
    // Releases the asset handles of the page open at the end.
    void OnDestroy() override;
};

}  // namespace MyProject
