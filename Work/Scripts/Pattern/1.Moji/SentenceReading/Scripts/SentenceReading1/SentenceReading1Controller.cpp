/*
 * Shows a passage with its pictures and, after a pause, a button that ends the task. SetupAsync
 * draws the row, loads the pictures, lays out the text and starts ShowReadButtonAsync without
 * waiting for it. That coroutine connects the button to AnswerAsync, which passes FadeOutAsync on
 * as the closing step. The component may be destroyed during a wait, so SetupAsync and
 * ShowReadButtonAsync check a Ref to it after each wait before touching members again.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Scripts/SentenceReading1/SentenceReading1Controller.h"

#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/SpriteOutline/JsonOffsets.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/ChoiceTapAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Master/Generated/Scripts/Runtime/WorkSentenceReading1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Scripts/Common/SentenceReadingPassage.h"

namespace MyProject::SentenceReading::SentenceReading1 {

PLATFORM_REGISTER_COMPONENT(SentenceReading1Controller, SentenceReading1Controller);

namespace {

// Refuses a passage without pictures, so SetupAsync can count on one or two of them.
std::string PictureFault(const WorkSentenceReading1PatternMaster& row) { return row.SpritePaths().empty() ? "no picture" : std::string(); }

std::vector<Platform::SpriteRenderer*> Plain(const std::vector<Platform::Ref<Platform::SpriteRenderer>>& refs) {
    std::vector<Platform::SpriteRenderer*> out;
    for (const auto& r : refs) out.push_back(r.Get());
    return out;
}

}  // namespace

Platform::Task<> SentenceReading1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_row = &ChoosePassage(setupData, &PictureFault);
    const JsonOffsets offsets = ReadOffsets(m_jsonOffsetsTextAsset.Get());
    const size_t count = m_row->SpritePaths().size();
    // One picture uses the first set of renderers and two use the second, matching the panel
    // chosen below.
    m_renderers = Plain(count < 2 ? m_spriteRenderers1 : m_spriteRenderers2);
    // Too few renderers is an error found before anything is loaded; spare ones are allowed and
    // simply get no picture.
    if (m_renderers.size() < count) throw Platform::InvalidOperationException("SentenceReading1: more pictures than renderers");

    const Platform::Ref<Platform::Component> alive(this);
    const auto sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesAsync(*m_row, this);
    // The component may have gone while the pictures loaded; its members must not be used then.
    if (!alive) co_return;
    // All panels are switched off first, so just the one that fits the number of pictures remains:
    // entry 0 for one picture, entry 1 for two.
    for (const auto& panel : m_panels) panel->SetActive(false);
    m_panels.at(count > 1 ? 1 : 0)->SetActive(true);
    for (const auto& border : m_borders) border->SetEnabled(m_row->IsBorder());
    // Bounded by both lists, since either the renderers or the loaded sprites may be fewer.
    for (size_t k = 0; k < m_renderers.size() && k < sprites.size(); ++k) SpriteRendererExtensionMethods::SetSpriteAndScale2(m_renderers[k], sprites[k]);

    ShowPassage(m_sentenceText.Get(), *m_row, offsets);
    // Hidden before the coroutine below starts, which shows the button again when the delay is
    // over.
    m_readButton->GetNode()->SetActive(false);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_renderers);
    // Not awaited, so setup finishes and the title is set while the delay is still running.
    ShowReadButtonAsync().Forget();
    setupData.SetRowTitle({});
}

Platform::Task<> SentenceReading1Controller::ShowReadButtonAsync() {
    const Platform::Ref<Platform::Component> alive(this);
    // The token ends the wait when the component is destroyed, instead of letting the delay run
    // out for nothing.
    co_await Platform::DelaySeconds(m_delay, false, Platform::PlayerLoopTiming::Update,
                                    Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(this));
    if (!alive) co_return;
    m_readButton->GetNode()->SetActive(true);
    co_await TweenFadeInOneShotExtensionMethods::PlayFadeInAllAsync(m_readButton.Get());
    if (!alive) co_return;
    // Set together with the click handler and only after the fade-in, so the button can be visible
    // for a while before IsReadButtonActive reports true.
    m_isReadButtonActive = true;
    ButtonEventExtensionMethods::SetOnClick2(m_readButton.Get(), [this] { AnswerAsync().Forget(); });
}

// Not a coroutine itself: it returns the task of the shared tap handling. Its locals are gone by
// the time the callbacks run, which is why these capture button and self by value.
Platform::Task<> SentenceReading1Controller::AnswerAsync() {
    const Platform::Ref<SentenceReading1Controller> self(this);
    ButtonEvent* button = m_readButton.Get();
    return SentenceChoice::AnswerTapAsync(
        this, *m_scene, "SentenceReading1.Answer", true, {button}, [button] { TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button); },
        [self] { return FadeOutAsync(self); });
}

// Static, with the Ref passed by value, so the coroutine holds its own handle and can tell whether
// the controller still exists when it starts.
Platform::Task<> SentenceReading1Controller::FadeOutAsync(Platform::Ref<SentenceReading1Controller> self) {
    // A destroyed controller is reported as a cancellation, so the closing does not pass for a
    // completed one.
    if (!self) throw Platform::OperationCanceledException();
    // Typed as plain components so that the renderers and the tween on the button's parent fit in
    // one list and shrink in the same call.
    std::vector<const Platform::Component*> shrinking(self->m_renderers.begin(), self->m_renderers.end());
    if (Platform::Node* parent = self->m_readButton->GetNode()->Parent()) {
        // The button's parent shrinks as a whole, through the tween on it.
        if (auto* tween = parent->GetComponent<TweenScaleOneShot1To0>()) shrinking.push_back(tween);
    }
    co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(shrinking);
    co_await Platform::DelaySeconds(0.1);
}

}  // namespace MyProject::SentenceReading::SentenceReading1
