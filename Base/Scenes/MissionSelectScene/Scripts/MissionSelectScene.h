/*
 * Declares the mission screen and the state its steps share. The Ref members point at parts of the
 * scene, while the plain members are filled by DoStart from the entry data, or loaded when it
 * lacks them. Setup and the button handlers read those members, so they rely on DoStart having got
 * that far. The public getters give other code a look at the work, the missions and the buttons,
 * and IsStarted tells when the opening sequence is over.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffectPlayer.h"
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/MissionSelectScene/Scripts/Action/MoveToWorkSceneAction.h"
#include "Base/Scenes/MissionSelectScene/Scripts/Action/SealResetAction.h"
#include "Base/Scenes/MissionSelectScene/Scripts/Tween/TweenMedalEffect.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/MissionButton.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/SimilarWorkDialog.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Icon/MedalIcon.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Base/Scripts/UI/SealSelect/SelectSealAction.h"
#include "Base/Scripts/UI/SealSelect/TweenSealIcon.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/UI/WorkDetail/WorkPlayCountPanel.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {

class MissionData;
class SealMaster;
class WorkData;

// The screen of one selection work: its ten missions with their seals. After a clear it offers the seal
// choice, plays the medal effect for a first-finished work and the unlock effect of new achievements.
class MissionSelectScene final : public MenuSceneBase<MissionSelectScene, MissionSelectSceneData> {
public:
    // Safe to repeat once DoStart has set the work and missions. Pass true only if the medal
    // entrance follows, as it leaves the medal invisible.
    void Setup(bool isFirstClearedLastMission);
    // The seal choice for one mission; the chosen row, or nullptr when the child kept the old seal.
    Platform::Task<const SealMaster*> OpenSelectSealDialogAsync(bool isCompleteOpen, int number, std::optional<int> oldSealId);
    // Does nothing when no voice is held.
    void StopVoice();
    Platform::Task<void> OnClickSimilarWorkButtonAsync();

    // Null until DoStart has picked the work.
    const WorkData* Work() const { return m_workData; }
    const std::vector<std::shared_ptr<MissionData>>& MissionDatas() const { return m_missionDatas; }
    MissionButtonArray* ButtonArray() const { return m_missionButtonArray.Get(); }
    // True only after the seal choice, the fade-in and the effects have ended, not as soon as the
    // screen is visible.
    bool IsStarted() const { return m_isStarted; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void OnDestroy() override;

private:
    // Stops the rest timer, then runs m_onBack.
    void OnClickBack();
    // The level or medal beside the name's left edge.
    void PlaceHeaderIcons();
    // Saves the seal, then tells onUpdateSeal, which may be empty. A null seal changes nothing.
    Platform::Task<void> UpdateSealAsync(std::shared_ptr<MissionData> mission, const SealMaster* seal, MissionSelectSceneData::OnUpdateSeal onUpdateSeal);
    // Takes over the handle and stops the voice held before.
    void SetVoice(std::shared_ptr<Sorvel::StoppableAudioHandle> voice);

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    // Carries the level and medal; PlaceHeaderIcons moves it sideways to the name, except in a
    // tall window.
    Platform::Ref<Platform::RectTransform> m_iconAnchor;
    Platform::Ref<LevelIcon> m_levelIcon;
    Platform::Ref<MedalIcon> m_medalIcon;
    Platform::Ref<ButtonEvent> m_medalButton;
    Platform::Ref<ButtonEvent> m_workNameButton;
    Platform::Ref<WorkNameText> m_workNameText;
    Platform::Ref<MissionButtonArray> m_missionButtonArray;
    Platform::Ref<SealSelectDialog> m_sealSelectDialog;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<TweenSealIcons> m_tweenSealIcons;
    Platform::Ref<TweenMedalEffect> m_tweenMedalEffect;
    // The small medal's entrance: readied by Setup and played by DoStart, both only for a
    // first-finished work.
    Platform::Ref<TweenMedalIn> m_tweenMedalIn;
    Platform::Ref<SelectSealAction> m_selectSealAction;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<MissionSelect::MoveToWorkSceneAction> m_moveToWorkSceneAction;
    Platform::Ref<WorkPlayCountPanel> m_workPlayCountPanel;
    Platform::Ref<ButtonEvent> m_similarWorkButton;
    Platform::Ref<SimilarWorkDialog> m_similarWorkDialog;
    Platform::Ref<ButtonEvent> m_sealResetButton;
    Platform::Ref<SealResetAction> m_sealResetAction;
    Platform::Ref<AchievementUnlockEffectPlayer> m_achievementUnlockEffectPlayer;

    std::shared_ptr<PlayerData> m_currentPlayerData;
    const WorkData* m_workData = nullptr;
    // Always the id of m_workData, which can differ from the id in the entry data when that one
    // was not found.
    WorkId m_workId;
    // Not used for drawing here; handed on to the work scene and to the screen of a similar work.
    std::vector<const WorkData*> m_workDatas;
    std::string m_workCategoryColorId;
    // Shared with the button callbacks and the seal reset, so a changed seal shows up here without
    // a reload.
    std::vector<std::shared_ptr<MissionData>> m_missionDatas;
    // Never empty once DoStart has set it, as a missing callback is replaced by one that opens
    // work select.
    std::function<void()> m_onBack;
    // Passed on only when the seal is chosen for the mission just cleared.
    MissionSelectSceneData::OnUpdateSeal m_onUpdateSeal;
    std::vector<const WorkData*> m_similarWorkDatas;
    // The one voice being played, be it the work name or the dialog prompt; released by StopVoice
    // and in OnDestroy.
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_stoppableAudioHandle;
    // Null until loaded, and left null if the work has no voice or loading failed, so test it
    // before playing.
    std::shared_ptr<Platform::AudioClip> m_workNameClip;
    // Keeps the back key hooked up; disposed in OnDestroy, and null until the opening effects are
    // over.
    std::shared_ptr<Sorvel::IDisposable> m_backKey;
    bool m_isStarted = false;

public:
    // Lists the Ref members and none of the run-time state.
    PLATFORM_FIELDS(MissionSelectScene, m_backButton, m_playerIcon, m_playTimePanel, m_iconAnchor, m_levelIcon, m_medalIcon, m_medalButton,
                    m_workNameButton, m_workNameText, m_missionButtonArray, m_sealSelectDialog, m_restStartDialog, m_tweenSealIcons,
                    m_tweenMedalEffect, m_tweenMedalIn, m_selectSealAction, m_playerRestTimeChecker, m_moveToWorkSceneAction, m_workPlayCountPanel,
                    m_similarWorkButton, m_similarWorkDialog, m_sealResetButton, m_sealResetAction, m_achievementUnlockEffectPlayer)
};

}  // namespace MyProject
