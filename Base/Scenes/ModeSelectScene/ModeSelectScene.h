/*
 * Declares the menu scene that shows a child its mode buttons and gives the scenes opened from it
 * a way back. What the scene is entered with, the child, the play count and the back callback, has
 * matching members here, and a voice handle and a decide flag stand beside them. Other code sees
 * the child, the flag and the voice through const accessors, while the button handlers stay
 * private.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scenes/ModeSelectScene/Scripts/Tween/TweenButton.h"
#include "Base/Scenes/ModeSelectScene/Scripts/Tween/TweenModeSelectButtonPress.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"

namespace Sorvel {
// A forward declaration is enough, because the handle is only held in a shared_ptr and returned by
// reference. Code that calls into the handle needs its full header.
class StoppableAudioHandle;
}

namespace MyProject {

class PlayerData;

// The child's home menu: works, theme works and achievements, today's play count and play time.
class ModeSelectScene final : public MenuSceneBase<ModeSelectScene, ModeSelectSceneData> {
public:
    static constexpr const char* WORK_SELECT_VOICE_FILE_NAME = "common/076_common.ogg";
    static constexpr const char* THEME_WORK_SELECT_VOICE_FILE_NAME = "common/077_common.ogg";
    static constexpr const char* ACHIEVEMENT_VOICE_FILE_NAME = "common/114_common.ogg";
    static constexpr const char* COMPREHENSION_TEST_VOICE_FILE_NAME = "common/109_common.ogg";
    // Returned by reference, so the list has to outlive the call; returning a local vector would
    // dangle.
    static const std::vector<std::string>& VOICE_FILE_NAMES();

    // The way back handed to the scenes opened from here: mode select again, with today's count read anew.
    void OnBack();

    // Hands out the member itself, not a copy. It is null until a child has been set, and code
    // that needs the child across a suspension should copy the shared_ptr.
    const std::shared_ptr<PlayerData>& CurrentPlayerData() const { return m_currentPlayerData; }
    bool IsDecide() const { return m_isDecide; }
    const std::shared_ptr<Sorvel::StoppableAudioHandle>& VoiceHandle() const { return m_stoppableAudioHandle; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    // Nothing to prepare: the default ModeSelectSceneData already stands for an entry with no
    // child, count or callback.
    void DoInitializeForDebug() override {}
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Teardown();
    void OnClickWorkSelectButton();
    void OnClickThemeWorkSelectButton();
    void OnClickAchievementButton();
    void OnClickBackButton();
    // Takes the name by value so that a coroutine keeps its own string across suspensions. A
    // reference to a temporary made from one of the const char* names would dangle.
    Platform::Task<void> PlayVoiceAsync(std::string fileName);
    void StopVoice();
    bool HasNewAchievement() const;
    // The result takes no argument, whereas m_onBack expects the calling component, so the two
    // callbacks are not interchangeable.
    std::function<void()> MakeOnBack() const;
    // Static, so it has no scene object to lean on: the owner, the child and the callback all come
    // in as arguments. The child and the callback are passed by value and stay alive for as long
    // as the task does.
    static Platform::Task<void> BackToModeSelectAsync(const Platform::Component* owner, std::shared_ptr<PlayerData> playerData,
                                                      std::function<void(Platform::Component*)> onBack);

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<ButtonEvent> m_achievementButton;
    Platform::Ref<Platform::CanvasGroup> m_achievementNewIcon;
    Platform::Ref<ButtonEvent> m_comprehensionTestButton;
    Platform::Ref<ButtonEvent> m_workSelectButton;
    Platform::Ref<ButtonEvent> m_themeWorkSelectButton;
    Platform::Ref<TweenScaleInPlayer> m_workSelectButtonTweenScaleInPlayer;
    Platform::Ref<TweenScaleInPlayer> m_themeWorkSelectButtonTweenScaleInPlayer;
    Platform::Ref<TweenModeSelectButtonPress> m_workSelectButtonPress;
    Platform::Ref<TweenModeSelectButtonPress> m_themeWorkSelectButtonPress;
    Platform::Ref<TweenModeSelectButtonPress> m_achievementButtonPress;
    Platform::Ref<TweenModeSelectButtonPress> m_comprehensionTestButtonPress;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<TweenButton> m_tweenButton;
    Platform::Ref<Platform::Text> m_workPlayCountText;
    Platform::Ref<Platform::RectTransform> m_themeWorkSelectButtonRectTransform;
    Platform::Ref<Platform::RectTransform> m_achievementButtonRectTransform;
    Platform::Ref<Platform::RectTransform> m_buttonParent;
    // The default has two entries, but the list is among the serialized fields, so its length may
    // differ from two.
    std::vector<float> m_buttonPositions{0.0f, 0.0f};

    std::shared_ptr<PlayerData> m_currentPlayerData;
    // Empty means the count is not known, which is different from a known count of zero.
    std::optional<WorkPlayCountData> m_workPlayCountData;
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_stoppableAudioHandle;
    bool m_isDecide = false;
    // Empty when the scene was entered with the default record; calling an empty std::function
    // throws, so test it first.
    std::function<void(Platform::Component*)> m_onBack;

public:
    // A member that is to be set up from scene data must be listed here. The members from
    // m_currentPlayerData to m_onBack are left out and begin each run from their initialisers.
    PLATFORM_FIELDS(ModeSelectScene, m_backButton, m_achievementButton, m_achievementNewIcon, m_comprehensionTestButton, m_workSelectButton,
                    m_themeWorkSelectButton, m_workSelectButtonTweenScaleInPlayer, m_themeWorkSelectButtonTweenScaleInPlayer,
                    m_workSelectButtonPress, m_themeWorkSelectButtonPress, m_achievementButtonPress, m_comprehensionTestButtonPress,
                    m_playerIcon, m_playTimePanel, m_restStartDialog, m_playerRestTimeChecker, m_tweenButton, m_workPlayCountText,
                    m_themeWorkSelectButtonRectTransform, m_achievementButtonRectTransform, m_buttonParent, m_buttonPositions)
};

}  // namespace MyProject
