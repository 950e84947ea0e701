/*
 * Plays the full-screen celebration for newly unlocked achievements: fade and clouds, balloons, an
 * explosion, then one card after another, each waiting for a tap. PlayAsync drives the whole
 * course as a coroutine, and MakeCard supplies cards from a template ahead of their turn. Two
 * members link it to the buttons: m_currentTween is the animation a tap finishes early, and m_tcs
 * is the wait a tap ends. OnDestroy clears both, so the coroutine does not stay waiting on a
 * screen that is gone.
 */
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffect.h"
#include <cstddef>
#include <utility>
#include "Base/Scenes/AchievementUnlockEffect/Scripts/ParticleSystemExtensionMethods.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementCard.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementConditionPanel.h"
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/ScreenSafeArea.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementUnlockEffect, AchievementUnlockEffect);

namespace {
// As many pictures as there are cards made in the first round: the current one, the next and the
// prepared one.
constexpr std::size_t PRELOAD_COUNT = 3;

void PlaySe(const Platform::AssetRef<Platform::AudioClip>& clip) {
    if (clip) SePlayer::Play(clip.Shared(), 1.0f);
}

void SetActive(Platform::Node* node, bool active) {
    if (node) node->SetActive(active);
}

template <class T>
void SetActive(const Platform::Ref<T>& component, bool active) {
    if (auto* c = component.Get()) c->GetNode()->SetActive(active);
}
}  // namespace

AchievementUnlockEffect::AchievementUnlockEffect() = default;
AchievementUnlockEffect::~AchievementUnlockEffect() = default;

void AchievementUnlockEffect::Initialize() {
    // Hides the node only the first time. PlayAsync calls this before it activates the node, since
    // the reverse order would hide the first show.
    if (m_isInitialized) return;
    m_isInitialized = true;
    GetNode()->SetActive(false);
}

void AchievementUnlockEffect::OnDestroy() {
    if (m_currentTween.IsActive()) m_currentTween.Kill();
    m_currentTween = {};
    // A wait for a tap ends with the screen, so that the Back key comes back.
    if (auto tcs = std::exchange(m_tcs, nullptr)) tcs->TrySetCanceled();
}

// One handler serves both buttons. During an animation a tap jumps to its end, and during a wait
// it lets the sequence go on. A tap while the first condition panel comes in only finishes that
// animation, as no wait exists yet.
void AchievementUnlockEffect::OnClickButton() {
    if (m_currentTween.IsActive()) m_currentTween.Complete();
    m_currentTween = {};
    // The member is emptied before the result is set, so a waiter that resumes at once and stores
    // a new source does not lose it.
    if (auto tcs = std::exchange(m_tcs, nullptr)) tcs->TrySetResult(true);
}

// Records the tween before waiting, so a tap can complete it. Animations started without this
// method are not hurried by a tap.
Platform::Task<void> AchievementUnlockEffect::PlayCurrentAsync(Platform::TweenBase tween) {
    m_currentTween = tween;
    co_await TweenAddToExtensionMethods::AddTo(tween, this);
}

Platform::Task<void> AchievementUnlockEffect::WaitTapAsync() {
    // The local copy keeps the source alive while its task is awaited, although a tap empties
    // m_tcs.
    auto tcs = std::make_shared<Platform::TaskCompletionSource<bool>>();
    m_tcs = tcs;
    co_await tcs->GetTask();
}

AchievementCard* AchievementUnlockEffect::MakeCard(const AchievementMaster* row, bool isNext) {
    AchievementCard* source = m_cardSource.Get();
    if (!source) throw Platform::NullReferenceException();
    AchievementCard* card = Platform::Instantiate(source, source->GetNode()->Parent());
    card->GetNode()->SetActive(true);
    card->Setup(row);
    // A card for a later round is put in its starting pose and placed first among its siblings,
    // ahead of the current card in their order.
    if (isNext) {
        card->ReadyNextIn();
        card->GetNode()->SetAsFirstSibling();
    }
    return card;
}

void AchievementUnlockEffect::PreloadPictures(const std::vector<const AchievementMaster*>& rows) {
    for (std::size_t i = 0; i < rows.size() && i < PRELOAD_COUNT; ++i) {
        try {
            // The loads are started but not awaited, and are kept in m_preloads.
            m_preloads.push_back(AssetLoader::LoadFromAssetBundleAsync<Platform::Sprite>(this, rows[i]->CardFrontSpritePath()));
        } catch (const std::exception&) {
            // A picture the bundles lack leaves its card's image hidden; the card tries again itself.
        }
    }
}

Platform::Task<void> AchievementUnlockEffect::PlayAsync(std::vector<const AchievementMaster*> rows) {
    // Null rows go first, so the count, the choice of buttons and the look-ahead below deal with
    // real rows only.
    std::erase(rows, nullptr);
    if (rows.empty()) co_return;
    Initialize();
    // Holds the Back key disabled until the coroutine ends, on an exception or cancellation too.
    ScopeExit backKey(AndroidBackKey::DisableScope());
    Platform::Ref<AchievementUnlockEffect> self(this);

    GetNode()->SetActive(true);
    // Balloons, explosion and confetti are put back to their starting state before the intro,
    // since an earlier show may have left them played out.
    AchievementUnlock::TweenBalloonExtensionMethods::ReadyIn(m_tweenBalloons);
    if (auto* center = m_tweenCenterBalloon.Get()) {
        center->ReadyIn();
        center->GetNode()->SetActive(true);
    }
    SetActive(m_tweenExplosion, false);
    if (auto* confetti = m_explosionParticleSystem.Get()) {
        for (auto* ps : confetti->GetNode()->GetComponentsInChildren<Platform::ParticleSystem>(true))
            ps->Stop(Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    const std::size_t count = rows.size();

    SetActive(m_mainPanel.Get(), false);
    if (auto* panel = m_cardPanel.Get()) {
        const float screenHeight = static_cast<float>(Platform::Screen::height());
        // Shrinks the card panel to the share of the height inside the safe area: 900 of 1000
        // pixels gives 0.9. A height of zero keeps full size and avoids the division.
        const float scale = screenHeight > 0 ? Platform::Screen::safeArea().height / screenHeight : 1.0f;
        panel->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    }
    PreloadPictures(rows);

    PlaySe(m_cloudAudioClip);
    PlaySe(m_kirakiraAudioClip);
    {
        Platform::Sequence intro = Platform::Sequence::Create();
        if (auto* fade = m_tweenFade.Get()) intro.Join(fade->PlayIn());
        if (auto* cloud = m_tweenCloud.Get()) intro.Join(cloud->PlayIn());
        co_await PlayCurrentAsync(intro);
    }
    // The outer balloons run on their own, tied to the node. Only the centre balloon is awaited,
    // because the explosion takes its place.
    AchievementUnlock::TweenBalloonExtensionMethods::PlayIn(m_tweenBalloons).SetLink(GetNode());
    if (auto* center = m_tweenCenterBalloon.Get()) co_await PlayCurrentAsync(center->PlayIn());

    SetActive(m_tweenCenterBalloon, false);
    SetActive(m_tweenExplosion, true);
    PlaySe(m_balloonAudioClip);
    if (auto* explosion = m_tweenExplosion.Get()) co_await PlayCurrentAsync(explosion->PlayIn());

    SetActive(m_tweenExplosion, false);
    SetActive(m_mainPanel.Get(), true);
    // A single row has nothing to go on to, so it gets the close button from the start.
    const bool several = count > 1;
    SetActive(m_nextButton, several);
    SetActive(m_closeButton, !several);
    if (auto* confetti = m_explosionParticleSystem.Get()) confetti->Play();
    PlaySe(m_rareAudioClip);
    if (!m_ganbattaneAudioClip.empty()) VoicePlayer::Play(this, m_ganbattaneAudioClip, true);
    PlaySe(m_cardAudioClip);

    auto onTap = [this] { OnClickButton(); };
    if (auto* b = m_nextButton.Get()) b->SetOnClick(onTap);
    if (auto* b = m_closeButton.Get()) b->SetOnClick(onTap);

    Platform::ParticleSystem* stars = m_rareStarParticleSystem.Get();
    AchievementCard* current = nullptr;
    AchievementCard* next = nullptr;
    // A card made one round early and kept inactive, so that the second change finds its card
    // ready.
    AchievementCard* prepared = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        const AchievementMaster* row = rows[i];
        const AchievementMaster* nextRow = i + 1 < count ? rows[i + 1] : nullptr;
        const bool last = i + 1 == count;

        if (i == 0) {
            current = MakeCard(row, false);
            if (row->IsRare()) {
                current->PlayRareScale();
                // The stars are for rainbow rows, checked within the rare branch; the first card
                // has a start delay of its own.
                if (row->IsRainbow()) {
                    ParticleSystemExtensionMethods::SetStartDelay(stars, m_rareStarStartDelayFirst);
                    if (stars) stars->Play();
                }
            }
        } else {
            current = next;
        }
        next = nullptr;
        if (nextRow) {
            // With four rows, round 0 makes cards 0 and 1 and prepares card 2, round 1 takes card
            // 2 from prepared, and round 2 makes card 3.
            if (i == 1 && prepared) next = std::exchange(prepared, nullptr);
            else next = MakeCard(nextRow, true);
        }
        if (i == 0 && count >= 3) {
            prepared = MakeCard(rows[2], true);
            prepared->GetNode()->SetActive(false);
        }

        AchievementConditionPanel* source = m_conditionPanelSource.Get();
        if (!source) throw Platform::NullReferenceException();
        AchievementConditionPanel* panel = Platform::Instantiate(source, source->GetNode()->Parent());
        panel->GetNode()->SetActive(true);
        panel->Setup(row);
        // Later panels skip the entrance, because the change before them has already brought in a
        // panel with this same row. The fresh one simply takes over its place.
        if (i == 0) co_await PlayCurrentAsync(panel->PlayIn());

        SetActive(m_nextButton, !last);
        SetActive(m_closeButton, last);

        if (last) {
            co_await WaitTapAsync();
            Platform::Sequence outro = Platform::Sequence::Create().Join(current->PlayOut()).Join(panel->PlayOut());
            if (auto* close = m_tweenCloseButton.Get()) outro.Join(close->PlayOut());
            Platform::Sequence out2 = Platform::Sequence::Create();
            if (auto* fade = m_tweenFade.Get()) out2.Join(fade->PlayOut());
            if (auto* cloud = m_tweenCloud.Get()) out2.Join(cloud->PlayOut());
            // Appended, not joined: fade and clouds leave only after the card, the condition panel
            // and the close button have gone.
            outro.Append(out2);
            co_await PlayCurrentAsync(outro);
        } else {
            co_await WaitTapAsync();
            // The callbacks below run later, inside the sequence, so they capture Refs and plain
            // values and check each object before using it.
            Platform::Ref<AchievementCard> preparedRef(prepared);
            const bool nextRainbow = nextRow->IsRainbow();
            const bool currentRainbow = row->IsRainbow();
            Platform::Ref<AchievementConditionPanel> panelRef(panel);
            Platform::Ref<Platform::ParticleSystem> starsRef(stars);
            const float notFirstDelay = m_rareStarStartDelayNotFirst;
            auto rareClip = m_rareAudioClip.Shared();
            Platform::Sequence change = Platform::Sequence::Create();
            change.OnStart([preparedRef, nextRainbow, starsRef] {
                if (auto* p = preparedRef.Get(); p && !p->GetNode()->ActiveSelf()) p->GetNode()->SetActive(true);
                // Stars stop as soon as the change begins when the next row is not rainbow.
                if (auto* s = starsRef.Get(); s && !nextRainbow) s->Stop();
            });
            change.Join(current->PlayOut()).Join(next->PlayNextIn()).Join(panel->PlayOut());
            change.AppendCallback([panelRef, nextRow, nextRainbow, currentRainbow, starsRef, notFirstDelay, rareClip] {
                // The text changes between the panel's exit and its return, so the player does not
                // see it switch.
                if (auto* p = panelRef.Get()) p->Setup(nextRow);
                // Started only on the step from a plain row to a rainbow one. Between two rainbow
                // rows the stars were not stopped and simply keep playing.
                if (nextRainbow && !currentRainbow) {
                    if (auto* s = starsRef.Get()) {
                        s->SetStartDelay(notFirstDelay);
                        s->Play();
                    }
                }
                if (nextRow->IsRare() && rareClip) SePlayer::Play(rareClip, 1.0f);
            });
            change.Append(panel->PlayIn(false)).Join(next->PlayRareScale());
            co_await PlayCurrentAsync(change);
            // Hidden before the next round puts its own panel with the same row in this place.
            panel->GetNode()->SetActive(false);
        }
        // Only this round's card goes; the next one lives on and becomes current at the top of the
        // loop.
        Platform::Destroy(current->GetNode());
        Platform::Destroy(panel->GetNode());
        current = nullptr;
    }
    if (prepared) Platform::Destroy(prepared->GetNode());
}

}  // namespace MyProject
