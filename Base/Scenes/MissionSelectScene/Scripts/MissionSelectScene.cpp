/*
 * Builds and runs the mission screen of one work. DoStart resolves the player, the work and its
 * missions from the entry data, wires the buttons, lets Setup draw the mission state, and then
 * plays the seal choice, fade, voice, medal and achievement steps one after another. Setup runs
 * again after a seal reset, so it works from the members that DoStart has filled. Leaving goes
 * through m_onBack, which is also handed to the work scene and to the screen of a similar work.
 * Spoken voices share one handle, so starting one stops the one before.
 */
#include "Base/Scenes/MissionSelectScene/Scripts/MissionSelectScene.h"
#include <algorithm>
#include <string>
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffectPlayer.h"
#include "Base/Scenes/MissionSelectScene/Scripts/Action/MoveToWorkSceneAction.h"
#include "Base/Scenes/MissionSelectScene/Scripts/Action/SealResetAction.h"
#include "Base/Scenes/MissionSelectScene/Scripts/Tween/TweenMedalEffect.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/MissionButton.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/SimilarWorkDialog.h"
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/BgmMaster/BgmType.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/IHasSealIdExtensionMethods.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/LayoutRule/TallWindowLayout.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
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
#include "Base/Scripts/UserData/AnalyticsHelper/AnalyticsHelper.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MissionSelectScene, MissionSelectScene);

// The old voice is stopped before the new handle is stored, so the scene holds one voice at most.
// A null handle just leaves it silent.
void MissionSelectScene::SetVoice(std::shared_ptr<Sorvel::StoppableAudioHandle> voice) {
    StopVoice();
    m_stoppableAudioHandle = std::move(voice);
}

void MissionSelectScene::StopVoice() {
    // The member is emptied before Dispose, so a second call finds null and does nothing.
    if (auto voice = std::exchange(m_stoppableAudioHandle, nullptr)) voice->Dispose();
}

void MissionSelectScene::OnDestroy() {
    StopVoice();
    if (auto key = std::exchange(m_backKey, nullptr)) key->Dispose();
}

void MissionSelectScene::OnClickBack() {
    // The rest timer is stopped before the scene is left, so that it does not go on counting for a
    // screen the child has quit.
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();
    if (m_onBack) m_onBack();
}

Platform::Task<void> MissionSelectScene::DoStart(Platform::CancellationToken) {
    // Tells after a wait whether the scene still exists; the checks of self below end the
    // coroutine before it touches members of a destroyed scene.
    Platform::Ref<MissionSelectScene> self(this);
    std::shared_ptr<MissionSelectSceneData> data = EntryData();
    Platform::Task<void> initialize = SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    co_await std::move(initialize);

    m_currentPlayerData = data->PlayerData();
    if (!m_currentPlayerData) {
        // Entry data without a player falls back to the current one.
        Platform::Task<std::shared_ptr<PlayerData>> current = UserDataManagerWrapper::GetCurrentPlayer(this, true);
        m_currentPlayerData = co_await std::move(current);
    }
    if (!m_currentPlayerData) throw Platform::NullReferenceException();
    Platform::Task<WorkPlayCountData> playCountTask = m_currentPlayerData->LoadWorkPlayCount(this);
    // Read here but shown as the very last step, when a clear plays the count panel.
    const WorkPlayCountData playCount = co_await std::move(playCountTask);
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);

    const bool isFirstClearedLastMission = data->IsFirstClearedLastMission();
    m_workCategoryColorId = data->WorkCategoryColorId();
    m_workDatas = data->WorkDatas();
    // An empty id, or one the child does not have, shows the child's first work.
    m_workData = &m_currentPlayerData->WorkDatas().GetOrFirst(data->WorkId());
    // Taken from the work that was found, not from the entry data, so a fallback to the first work
    // also loads that work's missions and logs its id.
    m_workId = m_workData->WorkId();

    m_onBack = data->OnBack();
    if (!m_onBack) {
        // Captures the player and the id by value and not the scene, because this callback is
        // passed on to other scenes and may run after this one is gone.
        m_onBack = [child = m_currentPlayerData, workId = m_workId] {
            SceneBaseLoader::LoadUnderFadeAsync(std::make_shared<WorkSelectSceneData>(child, false, workId, 0, nullptr, false)).Forget();
        };
    }
    m_onUpdateSeal = data->OnUpdateSelectionWorkPlayLog();

    m_missionDatas = data->MissionDatas();
    // An empty list means the caller had no missions at hand, as when a similar work is opened;
    // they are then loaded for the work settled above.
    if (m_missionDatas.empty()) {
        Platform::Task<std::vector<std::shared_ptr<MissionData>>> missions = m_currentPlayerData->GetOrLoadMissionDataArrayAsync(this, m_workId);
        m_missionDatas = co_await std::move(missions);
    }
    if (!self) co_return;

    if (auto* back = m_backButton.Get()) back->SetOnClick([this] { OnClickBack(); });
    if (auto* button = m_workNameButton.Get())
        button->SetOnClick([this] {
            // The clip is loaded during the fade-in, so until then, or when loading failed, a tap
            // on the name does nothing.
            if (!m_workData->CanPlayVoice() || !m_workNameClip) return;
            SetVoice(VoicePlayer::Play(m_workNameClip, std::nullopt, true));
        });
    if (auto* button = m_medalButton.Get())
        button->SetOnClick([this] {
            StopVoice();
            // A tap replays the effect without delay; after a first clear DoStart plays it with
            // 0.2 seconds.
            if (auto* effect = m_tweenMedalEffect.Get()) effect->PlayAsync(*m_workData, 0).Forget();
        });
    m_similarWorkDatas = m_workData->GetSimilarWorkDatas(*m_currentPlayerData);
    if (auto* button = m_similarWorkButton.Get()) {
        // With no similar work there is nothing to offer, so the button is hidden.
        button->GetNode()->SetActive(!m_similarWorkDatas.empty());
        button->SetOnClick([this] { OnClickSimilarWorkButtonAsync().Forget(); });
    }
    if (auto* button = m_sealResetButton.Get())
        button->SetOnClick([this] {
            StopVoice();
            if (auto* action = m_sealResetAction.Get())
                action->Run(m_currentPlayerData, m_workData, m_missionDatas, [this] {
                    // Redraws from the same mission objects after the reset. The flag is false
                    // because a reset is no first clear, so the medal is not hidden for an
                    // entrance.
                    Setup(false);
                    if (auto* icons = m_tweenSealIcons.Get()) icons->Ready();
                });
        });

    // Needs the player, work, missions and m_onBack set above, since the mission buttons hand them
    // on when tapped.
    Setup(isFirstClearedLastMission);
    // Another window shape puts the name row back in its place and sizes the name anew.
    if (auto* tall = m_iconAnchor.Get() ? m_iconAnchor.Get()->GetNode()->GetComponentInParent<TallWindowLayout>() : nullptr)
        tall->SetOnReflowed([self] {
            if (auto* scene = self.Get()) scene->PlaceHeaderIcons();
        });
    // Built under the cover; what the child sees and hears begins as the screen is shown, as it did when
    // the scene was built after the cover had come.
    while (Platform::InHiddenScene(GetNode())) co_await Platform::NextFrame(GetNode()->DestroyToken());
    if (!self) co_return;
    BgmTypeExtensionMethods::Play(BgmType::TITLE);
    if (auto* array = m_missionButtonArray.Get()) {
        array->Play(data->IsSkipTween());
        // Passes the number of the mission the child came back from, or nullopt when there is
        // none.
        array->Play(data->BackMissionNumber() ? std::optional<int>(data->BackMissionNumber()->Value()) : std::nullopt);
    }
    if (data->IsClearMission()) AnalyticsHelper::LogCompleteSelectionWorkMission(m_workId.Value(), data->ClearMissionNumber().Value());

    std::vector<int> numbers;
    // Gives 1 to 10, a fixed ten that does not follow the size of m_missionDatas.
    for (int n = 1; n <= 10; ++n) numbers.push_back(n);
    if (auto* icons = m_tweenSealIcons.Get(); icons && m_missionButtonArray) {
        // The icons belong to the mission buttons, so they are fetched after Setup has filled the
        // array and handed over before their own Setup.
        icons->SetValues(m_missionButtonArray->GetTweenSealIconArray());
        icons->Setup(numbers);
    }

    // Stays false when there is no seal action, so the work name may still be spoken below.
    bool isOfferedSeal = false;
    if (auto* action = m_selectSealAction.Get()) {
        std::vector<const IHasSealId*> seals;
        for (const auto& m : m_missionDatas) seals.push_back(m.get());
        // The action decides whether a seal is to be chosen and opens the dialog through the
        // callback. The scene waits here, still before the fade-in is awaited.
        Platform::Task<bool> choice = action->RunAsync(
            m_sealSelectDialog.Get(), std::move(seals), data->IsClearMission(), data->ClearMissionNumber().Value(), data->OldSealId(), true,
            [this](bool isCompleteOpen, int number, std::optional<int> oldSealId) { return OpenSelectSealDialogAsync(isCompleteOpen, number, oldSealId); });
        isOfferedSeal = co_await std::move(choice);
    }
    if (!self) co_return;

    {
        // Created before the clip is loaded and awaited after it, so the steps below start when
        // both the fade and the load are done.
        Platform::Task<void> fadeIn = Fade::FadeInAsync();
        if (m_workData->CanPlayVoice()) {
            Platform::Task<std::shared_ptr<Platform::AudioClip>> clip = VoicePlayer::LoadAsync(this, m_workData->VoiceFilePath());
            try {
                m_workNameClip = co_await std::move(clip);
            } catch (const Platform::OperationCanceledException&) {
                // Cancellation is passed on and not taken for a failed load; otherwise the start
                // would carry on after being called off.
                throw;
            } catch (const std::exception&) {
                // A work name that cannot be loaded is not spoken; the screen works without it.
            }
        }
        co_await std::move(fadeIn);
    }
    if (!self) co_return;
    // Spoken unasked only if no seal was offered, so that it does not follow on the seal choice,
    // and only if the entry data does not ask to skip it.
    if (!isOfferedSeal && !data->IsSkipSpeechWorkName() && m_workData->CanPlayVoice() && m_workNameClip)
        SetVoice(VoicePlayer::Play(m_workNameClip, std::nullopt, true));

    if (isFirstClearedLastMission) {
        if (auto* effect = m_tweenMedalEffect.Get()) {
            // Returns after the child has tapped the large medal away; only then does the small
            // one, hidden by Setup, make its entrance.
            Platform::Task<void> medal = effect->PlayAsync(*m_workData, 0.2f);
            co_await std::move(medal);
        }
        if (auto* medalIn = m_tweenMedalIn.Get()) {
            Platform::Task<void> in = medalIn->PlayAsync();
            co_await std::move(in);
        }
    }
    if (auto* player = m_achievementUnlockEffectPlayer.Get()) {
        // A copy, since the list is moved into the player while data stays in use below.
        std::vector<std::string> completed = data->CompletedAchievementIds();
        Platform::Task<void> unlock = player->SendAndPlayAsync(m_currentPlayerData, std::move(completed));
        co_await std::move(unlock);
    }
    if (!self) co_return;

    // Starts after the effects, so the time spent on them is not counted and the rest dialog does
    // not open over them.
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
    // The Android back key is tied to the back button only now, so it cannot leave the screen
    // through this hook while the effects play.
    if (auto* back = m_backButton.Get()) m_backKey = AndroidBackKey::Add(this, back);
    if (data->IsClearMission())
        if (auto* panel = m_workPlayCountPanel.Get()) panel->PlayAsync(playCount.Count()).Forget();
    m_isStarted = true;
}

void MissionSelectScene::PlaceHeaderIcons() {
    auto* name = m_workNameText.Get();
    if (!name) return;
    // Lays the text out at once; without it LeftEdge could still measure the name as it was
    // before.
    name->ForceMeshUpdate();
    if (auto* anchor = m_iconAnchor.Get()) {
        // A tall window gives the level or medal a line of its own over the name.
        if (auto* tall = anchor->GetNode()->GetComponentInParent<TallWindowLayout>(); tall && tall->Tall()) return;
        glm::vec2 p = anchor->anchoredPosition();
        // Only x follows the name; y keeps the value it has in the layout.
        p.x = name->LeftEdge();
        anchor->SetAnchoredPosition(p);
    }
}

// Draws what depends on the state of the missions. It can be called again at will, as each call
// rebuilds the button data and sets the visibilities anew.
void MissionSelectScene::Setup(bool isFirstClearedLastMission) {
    std::vector<MissionButtonData> buttons;
    for (const auto& mission : m_missionDatas) {
        // The mission is captured by value, so the button keeps its own mission alive after the
        // loop variable is gone.
        buttons.push_back(MissionButtonData{m_workData, mission, [this, mission] {
                                                StopVoice();
                                                if (auto* action = m_moveToWorkSceneAction.Get())
                                                    action->Run(m_currentPlayerData, m_workCategoryColorId, m_workData, mission, m_workDatas, m_onBack);
                                            }});
    }
    if (auto* name = m_workNameText.Get()) name->Setup(*m_workData, true);
    // Must come after the name is set, because the icon is placed by the name's left edge.
    PlaceHeaderIcons();
    const bool completed = m_workData->IsCompleted();
    if (auto* level = m_levelIcon.Get()) {
        level->Setup(m_workData->WorkLevel());
        // The level and the medal button share the place beside the name: an unfinished work shows
        // the level, a finished one the medal.
        level->GetNode()->SetActive(!completed);
    }
    if (auto* medal = m_medalIcon.Get()) medal->Setup(*m_workData, false);
    if (auto* button = m_medalButton.Get()) button->GetNode()->SetActive(completed);

    if (auto* array = m_missionButtonArray.Get()) {
        array->Setup(buttons);
        // Finds the last mission that is completed and has its seal; the loop then plays on the
        // next index. With indices 0, 1 and 4 done, last is 4 and 5 is passed, so the gaps at 2
        // and 3 are not looked at. With none done, -1 gives 0; with all ten done, 10 is passed,
        // one past the last index.
        int last = -1;
        for (size_t i = 0; i < m_missionDatas.size(); ++i)
            if (m_missionDatas[i]->IsCompletedAndAffixed()) last = static_cast<int>(i);
        array->PlayScaleLoop(last + 1);
    }
    // all_of is true for an empty range, so without the first test a work with no missions would
    // show the reset button.
    const bool allAffixed = !m_missionDatas.empty() &&
                            std::all_of(m_missionDatas.begin(), m_missionDatas.end(), [](const auto& m) { return m->IsCompletedAndAffixed(); });
    if (auto* button = m_sealResetButton.Get()) button->GetNode()->SetActive(allAffixed);
    // Makes the medal invisible until DoStart fades it in after the large medal effect.
    if (isFirstClearedLastMission)
        if (auto* medalIn = m_tweenMedalIn.Get()) medalIn->Ready();
}

Platform::Task<const SealMaster*> MissionSelectScene::OpenSelectSealDialogAsync(bool isCompleteOpen, int number, std::optional<int> oldSealId) {
    const auto& chosen = m_currentPlayerData->SealIds();
    // A player with no seal list, or an empty one, chooses from the default seals.
    std::vector<int> ids = chosen && !chosen->empty() ? std::vector<int>(chosen->begin(), chosen->end()) : MyProjectConst::DefaultSealIds();
    std::vector<const SealMaster*> seals = SealMasterTable::FindAllBySealId(ids);
    std::vector<const IHasSealId*> datas;
    for (const auto& m : m_missionDatas) datas.push_back(m.get());
    std::shared_ptr<MissionData> mission = IHasSealIdExtensionMethods::FindByNumber(m_missionDatas, number);
    std::shared_ptr<MissionSelectSceneData> data = EntryData();
    // The clear's play log takes the seal of the mission that was cleared, not of another mission whose
    // seal was still to be chosen in the same visit.
    const bool isClearedMission = data->IsClearMission() && data->ClearMissionNumber().Value() == number;
    // For a mission other than the cleared one the callback is null, and UpdateSealAsync then
    // saves the seal without touching the play log. If mission 4 was cleared and 2 still lacks a
    // seal, choosing for 2 leaves the log alone.
    MissionSelectSceneData::OnUpdateSeal onUpdateSeal = isClearedMission ? m_onUpdateSeal : nullptr;
    SealSelectDialog* dialog = m_sealSelectDialog.Get();
    if (!dialog) co_return nullptr;
    // Holds the mission and the callback by value and passes them as arguments, so the coroutine
    // has its own copies.
    SealSelectDialog::UpdateAsync onUpdate = [this, mission, onUpdateSeal](const SealMaster* seal) {
        return UpdateSealAsync(mission, seal, onUpdateSeal);
    };
    Platform::Task<const SealMaster*> choice =
        dialog->OpenSelectSealDialogAsync(isCompleteOpen, number, std::move(datas), std::move(seals), oldSealId, std::move(onUpdate), false);
    const SealMaster* result = co_await std::move(choice);
    co_return result;
}

// A coroutine of its own: the caller's lambda may go before the write ends.
Platform::Task<void> MissionSelectScene::UpdateSealAsync(std::shared_ptr<MissionData> mission, const SealMaster* seal,
                                                         MissionSelectSceneData::OnUpdateSeal onUpdateSeal) {
    // A null seal or a number that matched no mission leaves everything unchanged.
    if (!seal || !mission) co_return;
    // Awaited before the callback and the event, so neither happens if the write throws.
    co_await mission->UpdateSelectionWorkMissionSeal(this, *seal);
    if (onUpdateSeal) onUpdateSeal(seal->SealId());
    AnalyticsHelperWrapper::LogEventWithLog("select_selection_work_seal", std::to_string(seal->SealId()));
}

// Speaks a prompt, lets the child pick a similar work, and then either loads this same screen for
// that work or closes the dialog.
Platform::Task<void> MissionSelectScene::OnClickSimilarWorkButtonAsync() {
    Platform::Ref<MissionSelectScene> self(this);
    StopVoice();
    try {
        std::string prompt = "common/103_common.ogg";
        Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> voice = VoicePlayer::PlayAsync(this, std::move(prompt), std::nullopt, true);
        SetVoice(co_await std::move(voice));
    } catch (const Platform::OperationCanceledException&) {
        // Only a failed voice may be ignored; a cancelled one ends the whole step.
        throw;
    } catch (const std::exception&) {
        // The dialog opens without its spoken prompt.
    }
    if (!self) co_return;
    // Stops the prompt however the coroutine ends, by a choice, a closed dialog or an exception.
    // The Ref is checked because loading the next screen may have destroyed this one by then.
    ScopeExit stopPrompt([self] {
        if (auto* scene = self.Get()) scene->StopVoice();
    });
    SimilarWorkDialog* dialog = m_similarWorkDialog.Get();
    if (!dialog) co_return;
    Platform::Task<const WorkData*> answer = dialog->OpenAsync(m_currentPlayerData, m_similarWorkDatas);
    const WorkData* chosen = co_await std::move(answer);
    if (!self) co_return;
    if (chosen) {
        AnalyticsHelperWrapper::LogEventWithLog("select_similar_work", chosen->WorkId().Value());
        // The next screen gets this screen's way back, not a return to this screen. Going from A
        // to B to C and then back runs the callback of A, so similar works do not pile up.
        std::function<void()> onBack = m_onBack;
        std::function<void()> backHere = [onBack] {
            if (onBack) onBack();
        };
        // The mission list is left empty on purpose: the missions here belong to the current work,
        // and the next DoStart loads those of the chosen one.
        auto record = std::make_shared<MissionSelectSceneData>(m_currentPlayerData, chosen->WorkId(), m_workCategoryColorId,
                                                               std::vector<std::shared_ptr<MissionData>>{}, std::move(backHere), false, m_workDatas);
        Platform::Task<void> load = MissionSelectScene::LoadWithFadeAsync(std::move(record));
        co_await std::move(load);
    } else {
        // Reached only without a choice; after a choice the dialog stays open while the next
        // screen loads.
        co_await dialog->CloseAsync();
    }
}

}  // namespace MyProject
