/*
 * Runs the mode select screen, from which the child goes on to works, theme works or achievements.
 * DoStart prepares the player data, wires the buttons, fades in and only then starts the rest
 * check and the Back key. Each way out goes through Teardown first, which marks the decision so
 * that the voice of the pressed button is not cut off. The scenes it opens receive a callback from
 * MakeOnBack that rebuilds this screen without needing the old scene object.
 */
#include "Base/Scenes/ModeSelectScene/ModeSelectScene.h"
#include <stdexcept>
#include <utility>
#include "Base/Scenes/AchievementScene/Scripts/SceneData/AchievementSceneData.h"
#include "Base/Scenes/ModeSelectScene/Scripts/UI/UIOverlapChecker.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneLoader.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneLoader.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeCollectionsExtensionMethods.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ModeSelectScene, ModeSelectScene);

namespace {

// Owns the way back's loads in the scene that calls it; it goes with that scene.
class ModeSelectReturn final : public Platform::Component {};

// Drops the list of clips, which leaves a plain task that can be waited for together with the
// fade.
Platform::Task<void> LoadVoicesAsync(const Platform::Component* owner) {
    Platform::Task<std::vector<VoicePlayer::ClipPtr>> load = VoicePlayer::LoadAsync(owner, ModeSelectScene::VOICE_FILE_NAMES());
    co_await std::move(load);
}

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<std::string>& ModeSelectScene::VOICE_FILE_NAMES() {
    static const std::vector<std::string> names{WORK_SELECT_VOICE_FILE_NAME, THEME_WORK_SELECT_VOICE_FILE_NAME, ACHIEVEMENT_VOICE_FILE_NAME,
                                                COMPREHENSION_TEST_VOICE_FILE_NAME};
    return names;
}

// The scene can be destroyed during any of the waits, so self is tested after each one before
// members are touched again; a lost scene ends the start as a cancellation.
Platform::Task<void> ModeSelectScene::DoStart(Platform::CancellationToken ct) {
    Platform::Ref<ModeSelectScene> self(this);
    std::shared_ptr<ModeSelectSceneData> data = EntryData();
    const ModeSelectType type = data->Type;

    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartAsync(this, data->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    if (!self) throw Platform::OperationCanceledException();
    // The way back from another scene brings the count along, which saves loading it a second
    // time.
    if (data->WorkPlayCountData) {
        m_workPlayCountData = data->WorkPlayCountData;
    } else {
        Platform::Task<WorkPlayCountData> count = m_currentPlayerData->LoadWorkPlayCount(this);
        m_workPlayCountData = co_await std::move(count);
        if (!self) throw Platform::OperationCanceledException();
    }
    m_onBack = data->OnBack;

    // The handlers hold a reference that can be tested rather than a bare this, so a click after
    // the scene's end does nothing. Buttons that are not assigned are skipped.
    auto wire = [self](const Platform::Ref<ButtonEvent>& button, void (ModeSelectScene::*action)()) {
        if (auto* b = button.Get()) b->SetOnClick([self, action] {
            if (auto* scene = self.Get()) (scene->*action)();
        });
    };
    if (auto* back = m_backButton.Get()) back->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickBackButton();
    });
    wire(m_workSelectButton, &ModeSelectScene::OnClickWorkSelectButton);
    wire(m_themeWorkSelectButton, &ModeSelectScene::OnClickThemeWorkSelectButton);
    // The voice starts when the finger goes down, before the click is decided. With stopOnExit,
    // sliding off the button silences it; the last two buttons below let it play out.
    auto voiceOnPress = [self](const Platform::Ref<TweenModeSelectButtonPress>& press, std::string fileName, bool stopOnExit) {
        auto* p = press.Get();
        if (!p) return;
        p->SetOnPointerDown([self, fileName] {
            if (auto* scene = self.Get()) scene->PlayVoiceAsync(fileName).Forget();
        });
        if (stopOnExit) p->SetOnPointerExit([self] {
            if (auto* scene = self.Get()) scene->StopVoice();
        });
    };
    voiceOnPress(m_workSelectButtonPress, WORK_SELECT_VOICE_FILE_NAME, true);
    voiceOnPress(m_themeWorkSelectButtonPress, THEME_WORK_SELECT_VOICE_FILE_NAME, true);
    voiceOnPress(m_achievementButtonPress, ACHIEVEMENT_VOICE_FILE_NAME, false);
    voiceOnPress(m_comprehensionTestButtonPress, COMPREHENSION_TEST_VOICE_FILE_NAME, false);

    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);
    // Shows 0 when there is no count.
    if (auto* text = m_workPlayCountText.Get()) text->SetText(std::to_string(m_workPlayCountData ? m_workPlayCountData->Count() : 0));

    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_achievementNewIcon.Get(), HasNewAchievement());
    wire(m_achievementButton, &ModeSelectScene::OnClickAchievementButton);

    // Switches the button's node off, so it does not appear on this screen.
    if (auto* test = m_comprehensionTestButton.Get()) test->GetNode()->SetActive(false);

    // Chosen before the fade-in starts, so the buttons are in their starting state when the screen
    // becomes visible. WORK and THEME_WORK scale in the button of that mode.
    switch (type) {
        case ModeSelectType::NONE:
            if (auto* tween = m_tweenButton.Get()) tween->Ready(true);
            break;
        case ModeSelectType::WORK:
            if (auto* player = m_workSelectButtonTweenScaleInPlayer.Get()) player->Play();
            break;
        case ModeSelectType::THEME_WORK:
            if (auto* player = m_themeWorkSelectButtonTweenScaleInPlayer.Get()) player->Play();
            break;
        default:
            throw Platform::ArgumentOutOfRangeException("modeSelectType");
    }

    // The fade and the voice loading overlap, and the start goes on when both are done: a fade of
    // 0.5 seconds and a load of 0.8 take about 0.8 together. Cancelling ct ends the wait.
    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    Platform::Task<void> voices = LoadVoicesAsync(this);
    Platform::Task<void> both = Platform::AttachExternalCancellation(Platform::WhenAll(std::move(fadeIn), std::move(voices)), ct);
    co_await std::move(both);
    if (!self) throw Platform::OperationCanceledException();

    if (auto* tween = m_tweenButton.Get()) {
        Platform::Task<void> popIn = tween->PlayAsync();
        co_await std::move(popIn);
        if (!self) throw Platform::OperationCanceledException();
    }

    // Left until the entrance is over, so that neither the rest dialog nor the Back key can break
    // into it.
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
    if (auto* back = m_backButton.Get()) AndroidBackKey::Add(this, back);
}

// True as soon as one achievement is both completed and not yet viewed; the remaining rows are
// then not checked. Needs m_currentPlayerData, so it can be called only after the data has been
// loaded.
bool ModeSelectScene::HasNewAchievement() const {
    for (const AchievementMaster& row : AchievementMasterTable::All()) {
        if (row.IsCompleted(*m_currentPlayerData) && m_currentPlayerData->IsCollectionNotViewedAchievement(row.AchievementId())) return true;
    }
    return false;
}

// Checks each frame whether the theme work and achievement buttons overlap, so the layout follows
// a change of window shape. Entry 0 of m_buttonPositions is the normal height of the parent and
// entry 1 the one for overlap; with fewer than two entries nothing moves.
void ModeSelectScene::LateUpdate() {
    auto* parent = m_buttonParent.Get();
    if (!parent || m_buttonPositions.size() < 2) return;
    const bool overlap = UIOverlapChecker::IsOverlapping(m_themeWorkSelectButtonRectTransform.Get(), m_achievementButtonRectTransform.Get());
    glm::vec2 position = parent->anchoredPosition();
    position.y = m_buttonPositions[overlap ? 1 : 0];
    // Writes only a changed position, which avoids setting the same layout value every frame.
    if (position != parent->anchoredPosition()) parent->SetAnchoredPosition(position);
}

// To be called before any scene change. Once the flag is set, StopVoice and OnDestroy leave the
// current voice alone, so it can carry on over the transition.
void ModeSelectScene::Teardown() {
    m_isDecide = true;
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();
}

// Captures copies of the player data and the callback, not this, because the scene is usually gone
// by the time the next one calls it.
std::function<void()> ModeSelectScene::MakeOnBack() const {
    return [playerData = m_currentPlayerData, onBack = m_onBack] {
        // The loads need an owner that is alive at the time of the call, so a fresh node is made
        // for them.
        Platform::Component* owner = Platform::Node::Create("ModeSelectReturn")->AddComponent<ModeSelectReturn>();
        BackToModeSelectAsync(owner, playerData, onBack).Forget();
    };
}

// Takes the same way as a return from another scene: it builds the callback and runs it at once.
void ModeSelectScene::OnBack() { MakeOnBack()(); }

// The player data and callback are taken by value, so the coroutine holds its own copies across
// the waits. The new screen opens with NONE, so no mode button is singled out.
Platform::Task<void> ModeSelectScene::BackToModeSelectAsync(const Platform::Component* owner, std::shared_ptr<PlayerData> playerData,
                                                            std::function<void(Platform::Component*)> onBack) {
    Platform::Task<WorkPlayCountData> load = PlayerDataWithFadeExtensionMethods::LoadWorkPlayCountWithFadeAsync(playerData, owner);
    // Loaded before the scene change and handed over, so DoStart finds the count ready.
    WorkPlayCountData count = co_await std::move(load);
    Platform::Task<void> open = SceneBaseLoader::LoadWithFadeAsync(
        std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, std::move(playerData), std::move(count), std::move(onBack)));
    co_await std::move(open);
}

// Teardown comes before the load, as in the other click handlers. The work played last goes along
// as the starting point of the next scene.
void ModeSelectScene::OnClickWorkSelectButton() {
    Teardown();
    AnalyticsHelperWrapper::LogEventWithLog("mode_select_push_button", "work_select");
    WorkSelectSceneLoader::LoadWithFade(std::make_shared<WorkSelectSceneData>(m_currentPlayerData, true, WorkId(m_currentPlayerData->LatestWorkId()), 0,
                                                                              MakeOnBack(), false));
}

void ModeSelectScene::OnClickThemeWorkSelectButton() {
    Teardown();
    AnalyticsHelperWrapper::LogEventWithLog("mode_select_push_button", "theme_work_select");
    ThemeWorkSelectSceneLoader::LoadWithFade(std::make_shared<ThemeWorkSelectSceneData>(m_currentPlayerData, true, m_currentPlayerData->LatestThemeWorkId(),
                                                                                        MakeOnBack(), std::vector<std::string>{}));
}

void ModeSelectScene::OnClickAchievementButton() {
    Teardown();
    AnalyticsHelperWrapper::LogEventWithLog("mode_select_push_button", "achievement");
    SceneBaseLoader::LoadWithFade(std::make_shared<AchievementSceneData>(m_currentPlayerData, true, std::string(), MakeOnBack()));
}

// A callback given by the caller decides where Back leads and receives this scene as its
// component. Without one, Back goes to the title.
void ModeSelectScene::OnClickBackButton() {
    Teardown();
    if (m_onBack) {
        m_onBack(this);
        return;
    }
    SceneBaseLoader::LoadWithFade(std::make_shared<TitleSceneData>(m_currentPlayerData, nullptr, false, false, std::nullopt));
}

// The old voice is stopped before the new one is requested, so there is no overlap while loading.
Platform::Task<void> ModeSelectScene::PlayVoiceAsync(std::string fileName) {
    if (m_stoppableAudioHandle) m_stoppableAudioHandle->Dispose();
    m_stoppableAudioHandle.reset();
    Platform::Ref<ModeSelectScene> self(this);
    Platform::Task<VoicePlayer::HandlePtr> play = VoicePlayer::PlayAsync(this, std::move(fileName), std::nullopt, true);
    VoicePlayer::HandlePtr handle = co_await std::move(play);
    // The scene is gone and could no longer stop this voice, so it is ended here.
    if (!self) {
        if (handle) handle->Dispose();
        co_return;
    }
    // Another press may have stored its handle during the wait. If two requests are under way, the
    // one that finishes second disposes the first one's handle and keeps its own.
    if (m_stoppableAudioHandle) m_stoppableAudioHandle->Dispose();
    m_stoppableAudioHandle = std::move(handle);
}

// Does nothing after a decision: the pointer leaving the button during the transition must not cut
// its voice.
void ModeSelectScene::StopVoice() {
    if (m_isDecide) return;
    if (m_stoppableAudioHandle) m_stoppableAudioHandle->Dispose();
    m_stoppableAudioHandle.reset();
}

// A voice still playing ends with the scene, unless a button was chosen; then it is left to
// finish.
void ModeSelectScene::OnDestroy() {
    if (m_stoppableAudioHandle && !m_isDecide) m_stoppableAudioHandle->Dispose();
}

}  // namespace MyProject
