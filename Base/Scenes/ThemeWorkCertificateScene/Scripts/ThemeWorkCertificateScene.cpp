/*
 * Runs the certificate screen from loading to leaving. DoStart picks the player and theme, fills
 * the texts, measures the voice, builds the paused sequence, waits for the fades and then plays
 * it. The state flags decide what input may do: skipping works between start and completion,
 * leaving only after completion. Skip does not finish the scene itself; it completes the sequence,
 * and DoStart, which awaits that, goes on to mark completion and start the seals.
 */
#include "Base/Scenes/ThemeWorkCertificateScene/Scripts/ThemeWorkCertificateScene.h"

#include <ctime>
#include <utility>

#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneLoader.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkDataExtensionMethods.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/TweenTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ThemeWorkCertificateScene, ThemeWorkCertificateScene);

Platform::Task<void> ThemeWorkCertificateScene::DoStart(Platform::CancellationToken ct) {
    // The scene can be destroyed during any wait, so self is checked before members are used
    // again. Until the fades are done a lost scene cancels the start; later it just ends the
    // routine.
    Platform::Ref<ThemeWorkCertificateScene> self(this);
    const std::shared_ptr<ThemeWorkCertificateSceneData> data = EntryData();
    m_canSkip = data->CanSkip;
    m_onBack = data->OnBack;
    // Neither button does anything until its moment has come.
    if (auto* back = m_backButton.Get()) back->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->Back();
    });
    if (auto* skip = m_skipButton.Get()) {
        skip->SetRaycastTarget(m_canSkip);
        skip->SetOnClick([self] {
            if (auto* scene = self.Get()) scene->Skip();
        });
    }

    m_currentPlayerData = co_await MenuSceneStart::StartAsync(this, data->PlayerData);
    if (!self) throw Platform::OperationCanceledException();
    const std::vector<const ThemeWorkData*>& themes = m_currentPlayerData->ThemeWorkDatas();
    if (themes.empty()) throw Platform::InvalidOperationException("a child without theme works has no certificate");
    // The theme is chosen in steps: the opener's own object wins, then a match by id, then the
    // first theme. An empty id becomes the first theme's id, and an id with no match also ends at
    // the first.
    const std::string themeWorkId = data->ThemeWorkId.empty() ? themes.front()->ThemeWorkId() : data->ThemeWorkId;
    m_themeWorkData = data->ThemeWorkData;
    if (!m_themeWorkData) m_themeWorkData = ThemeWorkDataExtensionMethods::FindByThemeWorkId(themes, themeWorkId);
    if (!m_themeWorkData) m_themeWorkData = themes.front();
    m_completedAchievementIds = data->CompletedAchievementIds;

    ThemeWorkCertificateSceneData::FinishedAtTime finishedAt = data->FinishedAt;
    // Loaded only when the opener gave no time; if there is still none, the date's node is hidden
    // below.
    if (!finishedAt) {
        finishedAt = co_await m_themeWorkData->LoadFinishedAtAsync(this);
        if (!self) throw Platform::OperationCanceledException();
    }
    m_voicePlayer = std::make_unique<ThemeWorkCertificate::TweenCertificateVoicePlayer>(*m_themeWorkData);

    if (auto* name = m_themeWorkNameText.Get()) name->SetText(m_themeWorkData->ThemeWorkName());
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* name = m_playerNameText.Get()) name->Setup(*m_currentPlayerData, false);
    // The text already in the component serves as the format and is overwritten by the result, so
    // this can be done only once per scene instance.
    if (auto* comment = m_commentText.Get())
        comment->SetText(Sorvel::StringExtensionMethods::FormatWith(comment->text(), m_themeWorkData->ThemeWorkName()));
    if (auto* date = m_finishedAtText.Get()) {
        date->GetNode()->SetActive(finishedAt.has_value());
        if (finishedAt) {
            const std::time_t time = std::chrono::system_clock::to_time_t(*finishedAt);
            std::tm local{};
            localtime_r(&time, &local);
            // tm_year counts from 1900 and tm_mon from 0: 124, 2 and 5 give 2024, 3 and 5.
            date->SetText(Sorvel::StringExtensionMethods::FormatWith(date->text(), local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
        }
    }

    // Has to come before PlayTween, which spreads the comment's characters over the voice length
    // measured here.
    co_await m_voicePlayer->ReadyAsync(this);
    if (!self) throw Platform::OperationCanceledException();
    Platform::Sequence sequence;
    // Built before the fade-in but left paused, so the animation and its sounds wait until the
    // screen is shown.
    if (auto* player = m_tweenCertificatePlayer.Get()) sequence = player->PlayTween(m_voicePlayer.get());

    std::vector<Platform::Task<void>> fades;
    fades.push_back(Fade::FadeInAsync());
    if (data->OnFadeInAsync) fades.push_back(data->OnFadeInAsync());
    co_await Platform::WhenAll(std::move(fades));
    if (!self) throw Platform::OperationCanceledException();

    // Only the press that leaves takes the entry off the stack; a skip keeps it for the later Back.
    AndroidBackKey::Add(this, [self]() -> bool {
        auto* scene = self.Get();
        return scene && scene->OnBackKey();
    });
    // Opens the way for Skip; earlier presses are ignored because the sequence is not yet playing.
    m_isStarted = true;
    // Without a player component the sequence is inactive, and the scene counts as completed
    // straight away.
    if (sequence.IsActive()) {
        sequence.Play();
        co_await Platform::ToTask(sequence, ct);
    }
    if (!self) co_return;

    // Set before the delay, so the player can leave without waiting for the seals.
    m_isCompleted = true;
    if (auto* skip = m_skipButton.Get()) skip->SetRaycastTarget(false);
    co_await Platform::DelaySeconds(2.0, false, Platform::PlayerLoopTiming::Update, ct);
    if (!self) co_return;
    if (auto* seals = m_tweenCertificateSeals.Get()) seals->PlayTween();
}

// Returns true only for a press after completion. Before that, a press skips if allowed and the
// entry stays.
bool ThemeWorkCertificateScene::OnBackKey() {
    if (m_isCompleted) {
        Back();
        return true;
    }
    if (m_canSkip) Skip();
    return false;
}

void ThemeWorkCertificateScene::Skip() {
    // m_isSkipped blocks a second skip in the gap before DoStart resumes and sets m_isCompleted.
    if (!m_canSkip || m_isCompleted || m_isSkipped || !m_isStarted) return;
    m_isSkipped = true;
    // The sequence's end callbacks fire together; the start routine goes on from its end.
    if (auto* player = m_tweenCertificatePlayer.Get()) player->Complete();
    // Must follow Complete: jumping to the end also fires the callback that starts the voice, and
    // disposing first would leave that voice running.
    if (m_voicePlayer) m_voicePlayer->Dispose();
}

void ThemeWorkCertificateScene::Back() {
    // m_isLeaving lets a quick double press through only once, so one sound and one scene change
    // follow.
    if (!m_isCompleted || m_isLeaving) return;
    m_isLeaving = true;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // An opener with its own way back replaces the default load of the select scene.
    if (m_onBack) {
        m_onBack();
        return;
    }
    const std::string themeWorkId = m_themeWorkData ? m_themeWorkData->ThemeWorkId() : std::string();
    ThemeWorkSelectSceneLoader::LoadWithFade(
        std::make_shared<ThemeWorkSelectSceneData>(m_currentPlayerData, false, themeWorkId, nullptr, m_completedAchievementIds));
}

void ThemeWorkCertificateScene::OnDestroy() {
    if (m_voicePlayer) m_voicePlayer->Dispose();
}

}  // namespace MyProject
