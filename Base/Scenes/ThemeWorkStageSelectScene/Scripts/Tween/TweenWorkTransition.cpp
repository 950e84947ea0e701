/*
 * Plays the card that covers the map on the way to a work and uncovers the work afterwards. Both
 * directions drive one number, the window amount, through SetWindow: PlayOutAsync takes it from 1
 * to 0 and PlayInAsync from 0 to 1. PlayOutAsync fills the card first, loads the voice, runs the
 * map scroll and the button's animation side by side, and then closes the window. The same node
 * must survive between the two calls, because PlayInAsync sets up no picture or name again.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenWorkTransition.h"
#include "Base/Scripts/System/Scene/SceneCover.h"

#include <utility>

#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenStageButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenWorkTransitionButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButton.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNameExtensionMethods.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Navigation/TweenWorkTransitionName.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenResetHandler.h"
#include "Base/Scripts/UI/Work/WorkFileImage.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIScrollRectExtension.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(TweenWorkTransition, ThemeWorkStageSelectTweenWorkTransition);

// Awake and both play methods come through here, and the first to arrive hides the node. The flag
// matters when PlayOutAsync comes first: an Awake that runs later must not hide the card that is
// already showing.
void TweenWorkTransition::InitializeOnce() {
    if (m_isInitialize) return;
    m_isInitialize = true;
    GetNode()->SetActive(false);
}

// Stores the amount even when there is no image, so WindowAmount still follows the tween. With
// origin 0 and amount 0.25, the card fills 0.75 from the right and the left quarter stays open;
// with origin 1 the same amount leaves the right quarter open.
void TweenWorkTransition::SetWindow(float amount) {
    m_window = amount;
    auto* image = m_filledImage.Get();
    if (!image) return;
    // The card is what the window leaves: the same axis filled from the other side.
    image->SetType(Platform::UI::Image::Type::Filled);
    image->SetFillMethod(Platform::UI::Image::FillMethod::Horizontal);
    image->SetFillOrigin(m_windowOrigin == 0 ? static_cast<int>(Platform::UI::Image::OriginHorizontal::Right)
                                             : static_cast<int>(Platform::UI::Image::OriginHorizontal::Left));
    image->SetFillAmount(1.0f - amount);
}

Platform::Task<> TweenWorkTransition::PlayOutAsync(ThemeWorkStageButton* themeWorkStageButton, std::shared_ptr<ThemeWorkStageData> themeWorkStageData) {
    InitializeOnce();
    if (!themeWorkStageData) throw Platform::ArgumentNullException("themeWorkStageData");
    Platform::Ref<TweenWorkTransition> self(this);
    Platform::Ref<ThemeWorkStageButton> button(themeWorkStageButton);
    const ThemeWorkStageData& stage = *themeWorkStageData;

    SceneCover::Keep(GetNode());
    GetNode()->SetActive(true);
    if (auto* image = m_workTypeImage.Get()) image->Setup(stage, WorkFileImageType::FILE_LARGE);
    if (auto* thumbnail = m_workThumbnailImage.Get()) thumbnail->Setup(stage, false);
    if (auto* name = m_workNameText.Get()) name->SetupOneLine(stage);
    const auto type = static_cast<size_t>(stage.WorkType());
    // A work type beyond the list of colours keeps the colour the image already has.
    if (auto* color = m_colorImage.Get(); color && type < m_backgroundColors.size()) color->SetColor(m_backgroundColors[type]);
    m_windowOrigin = 0;
    // The window starts fully open, so the card is active but covers nothing while the voice loads
    // and the map scrolls.
    SetWindow(1.0f);

    VoicePlayer::ClipPtr voice;
    // The voice is loaded before anything moves, so that the name can be said as soon as the card
    // has closed. A stage without a voice file skips the wait and leaves the pointer null.
    if (IHasVoiceFileNameExtensionMethods::HasVoiceFileName(stage)) {
        auto block = TapBlocker::Block("TweenWorkTransition.Load");
        Platform::Task<VoicePlayer::ClipPtr> load = VoicePlayer::LoadAsync(this, stage.VoiceFileName());
        voice = co_await std::move(load);
    }
    // This component can be destroyed during any wait, so the reference is tested before members
    // are touched again. Throwing, rather than returning, keeps the caller from going on as if the
    // screen were covered.
    if (!self) throw Platform::OperationCanceledException();

    {
        auto block = TapBlocker::Block("TweenWorkTransition.Button");
        std::vector<Platform::Task<>> moves;
        moves.push_back(ScrollTo(button.Get()));
        // The clip is handed over as a shared pointer because PlayButtonAsync is static and reads
        // no member, so it does not depend on this component staying alive.
        moves.push_back(PlayButtonAsync(button, m_circleScaleAudioClip.Shared()));
        Platform::Task<> both = Platform::WhenAll(std::move(moves));
        // The card waits for the slower of the two: the scroll takes 0.4 seconds by default, while
        // the button's part lasts as long as its balloon and circle together.
        co_await std::move(both);
    }
    if (!self) throw Platform::OperationCanceledException();

    auto close = TweenResetHandlerExtensionMethods::SetReset(
        Platform::Virtual::Float(1.0f, 0.0f, m_duration, [self](float v) {
            if (auto* t = self.Get()) t->SetWindow(v);
        }).SetEase(m_outEase).SetLink(GetNode()),
        this);
    co_await TweenAddToExtensionMethods::AddTo(close, this);
    if (!self) throw Platform::OperationCanceledException();

    // Without a voice the name's animation is skipped too, since its length comes from the clip.
    if (voice) {
        VoicePlayer::Play(voice);
        if (auto* name = m_tweenWorkTransitionName.Get()) {
            Platform::Task<> hop = name->PlayAsync(voice->length());
            co_await std::move(hop);
        }
    }
}

// Glides from wherever the map stands now, not from its left end. Without a scroll view or button
// it ends at once, and the button's animation alone sets the wait.
Platform::Task<> TweenWorkTransition::ScrollTo(const ThemeWorkStageButton* button) {
    auto* scroll = m_scrollRect.Get();
    if (!scroll || !button) co_return;
    const float from = scroll->horizontalNormalizedPosition();
    const float to = Sorvel::ScrollRectExtension::GetHorizontalNormalizedPosition(scroll, button);
    Platform::Ref<Platform::ScrollRect> target(scroll);
    auto tween = Platform::Virtual::Float(from, to, m_scrollDuration, [target](float v) {
                     if (auto* view = target.Get()) view->SetHorizontalNormalizedPosition(v);
                 }).SetEase(m_scrollEase);
    co_await TweenAddToExtensionMethods::AddTo(tween, this);
}

Platform::Task<> TweenWorkTransition::PlayButtonAsync(Platform::Ref<ThemeWorkStageButton> button, std::shared_ptr<Platform::AudioClip> clip) {
    auto* b = button.Get();
    if (!b) co_return;
    if (auto* drop = b->GetNode()->GetComponentInChildren<TweenWorkTransitionBalloon>()) {
        Platform::Task<> fall = drop->PlayAsync();
        co_await std::move(fall);
    }
    // The button may have gone while the balloon fell, so it is fetched again; the old pointer
    // must not be used past the wait.
    b = button.Get();
    if (!b) co_return;
    if (clip) SePlayer::Play(clip, 1.0f);
    b->Stop();
    Platform::Node* node = b->GetNode();
    // The number and the white flash run on unawaited; the circle alone decides when this task
    // ends. A button without a circle ends it right here.
    if (auto* number = node->GetComponentInChildren<TweenNumberScale>()) number->PlayAsync().Forget();
    if (auto* white = node->GetComponentInChildren<TweenCircleWhiteIn>()) white->PlayAsync().Forget();
    if (auto* circle = node->GetComponentInChildren<TweenCircleScaleIn>()) {
        Platform::Task<> pulse = circle->PlayAsync();
        co_await std::move(pulse);
    }
}

Platform::Task<> TweenWorkTransition::PlayInAsync() {
    InitializeOnce();
    Platform::Ref<TweenWorkTransition> self(this);
    // The origin changes sides while the card covers everything, so the change cannot be seen. The
    // card came in from the right and now shrinks towards the left, which reads as one sweep in a
    // single direction.
    m_windowOrigin = 1;
    SetWindow(0.0f);
    // Once the work is uncovered the card goes back to the work scene, hidden, and goes with it.
    Platform::Node* node = GetNode();
    auto open = TweenResetHandlerExtensionMethods::SetReset(Platform::Virtual::Float(0.0f, 1.0f, m_duration,
                                                                                     [self](float v) {
                                                                                         if (auto* t = self.Get()) t->SetWindow(v);
                                                                                     })
                                                                .SetEase(m_inEase)
                                                                .SetLink(node)
                                                                .OnComplete([self] {
                                                                    if (auto* t = self.Get()) {
                                                                        Sorvel::NodeExtensionMethods::DestroyOnLoad(t->GetNode());
                                                                        t->GetNode()->SetActive(false);
                                                                    }
                                                                }),
                                                            this);
    (void)open;
    // The work goes on while the card still sweeps off.
    auto wait = Platform::DelaySeconds(m_duration2);
    co_await wait;
}

}  // namespace MyProject::ThemeWorkStageSelect
