/*
 * Fills the two panels and plays out a tap on one of them. Show sets pictures and sentences and
 * gives each button a handler that starts onTap; the two answer functions then share the tap
 * feedback and the marking of the right panel. They part after that: one has the sentence read
 * aloud, the other waits a moment and reports the answer itself.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentencePanels.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceChoiceAnswer.h"

namespace MyProject::TwoPictureSentence {

namespace {
// Borrowed pointers in the order of refs, for calls that take plain pointers; the refs keep no
// extra hold through them.
template <class T>
std::vector<T*> Plain(const std::vector<Platform::Ref<T>>& refs) {
    std::vector<T*> out;
    for (const auto& ref : refs) out.push_back(ref.Get());
    return out;
}
}  // namespace

std::shared_ptr<TweenSequenceIn> Show(const PanelRefs& panels, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                                      const std::vector<std::string>& sentences, const std::function<Platform::Task<>(int)>& onTap) {
    SpriteRendererExtensionMethods::SetSpriteAndScale(Plain(panels.pictures), sprites);
    // The number of texts decides the loop: a missing sentence throws through at(), a surplus one
    // is ignored.
    for (size_t i = 0; i < panels.texts.size(); ++i) panels.texts[i]->SetText(sentences.at(i));
    for (size_t i = 0; i < panels.buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        // onTap is copied into each handler because the reference ends with this call, and index
        // is fixed per button. Forget lets the answer run on without the click waiting for it.
        panels.buttons[i]->SetOnClick([onTap, index] { onTap(index).Forget(); });
    }
    return TweenSequenceInExtensionMethods::TweenSequenceIn(Plain(panels.buttons));
}

namespace {
// The right panel's checkmark, both sentences without their marks, the tapped one red, the other black.
void MarkRight(const PanelRefs& panels, size_t at) {
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panels.buttons.at(at).Get());
    for (size_t i = 0; i < panels.texts.size(); ++i) {
        Platform::TextMesh* text = panels.texts[i].Get();
        // The marks go before the colour is set; a word still tagged red would stay red in the
        // sentence that turns black.
        Sorvel::TextExtensionMethods::RemoveTag(text);
        CommonSpriteColorTypeExtensionMethods::SetColor(*text, i == at ? CommonSpriteColorType::RED : CommonSpriteColorType::BLACK);
    }
}
}  // namespace

Platform::Task<> AnswerAsync(Platform::Component* owner, IWorkMixScene& scene, WorkVoicePlayer& voicePlayer, PanelRefs panels,
                             int index, bool isCorrect, std::string voiceFileName) {
    // Held in the coroutine's frame, so taps stay blocked until the function ends: at once after a
    // wrong tap, after the reading and the answer for a right one.
    auto block = TapBlocker::Block("TwoPictureSentence.Answer");
    const auto at = static_cast<size_t>(index);
    Platform::SpriteRenderer* picture = panels.pictures.at(at).Get();
    // Stops a voice still speaking before the tap's own sound plays.
    voicePlayer.Stop();
    SentenceChoice::PlayTapped(scene, picture, isCorrect);
    // A wrong tap leaves texts and buttons as they were, so the child can tap again.
    if (!isCorrect) co_return;
    MarkRight(panels, at);
    co_await SentenceChoice::FinishRightAsync(owner, scene, voicePlayer, panels.texts.at(at).Get(), std::move(voiceFileName), picture);
}

Platform::Task<> AnswerWithoutReadingAsync(Platform::Component* owner, IWorkMixScene& scene, PanelRefs panels, int index, bool isCorrect) {
    auto block = TapBlocker::Block("TwoPictureSentence.Answer");
    const auto at = static_cast<size_t>(index);
    SentenceChoice::PlayTapped(scene, panels.pictures.at(at).Get(), isCorrect);
    if (!isCorrect) co_return;
    MarkRight(panels, at);
    // The delay may outlast the owner, so scene is used again only if the owner still exists.
    const Platform::Ref<Platform::Component> alive(owner);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await scene.Answer();
}

}  // namespace MyProject::TwoPictureSentence
