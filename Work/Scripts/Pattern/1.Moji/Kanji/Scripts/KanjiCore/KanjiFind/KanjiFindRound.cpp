/*
 * Judges taps on a set of buttons until each right one has been found, then answers the scene.
 * Create makes the round and Wire hands it to the button callbacks, which keep it alive; each tap
 * then runs AnswerAsync. Taps share m_remaining, which decides when the ending starts. Because the
 * routine waits for voices and a delay, it tests after those waits whether the screen still
 * exists.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Ref.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::Kanji::KanjiCore {

// m_remaining is built from m_rights, so m_rights must stay declared before it. The player is made
// only when the look stops voices or has some, so m_voicePlayer may be null.
KanjiFindRound::KanjiFindRound(Platform::Component* core, IWorkMixScene* scene, std::vector<bool> rights, Look look)
    : m_core(core),
      m_scene(scene),
      m_rights(std::move(rights)),
      m_look(look),
      m_remaining(CorrectIndices::Create(m_rights, true)),
      m_voicePlayer(look.stopsVoices || !look.voices.empty() ? WorkVoicePlayer::Create(core, scene) : nullptr) {}

std::shared_ptr<KanjiFindRound> KanjiFindRound::Create(const WorkMixPatternSetupData& setupData, Platform::Component* core, std::vector<bool> rights,
                                                       Look look) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // The round must be owned by a shared_ptr, since Wire calls shared_from_this.
    return std::make_shared<KanjiFindRound>(core, scene, std::move(rights), look);
}

void KanjiFindRound::Wire(const std::vector<ClickableCharacterText*>& buttons, const std::vector<std::string>& kanjis) {
    // The captured shared_ptr ties the round's life to the callbacks, so the core need not store
    // it.
    ISetupWithButtonExtensionMethods::Setup(buttons, kanjis, [round = shared_from_this()](int index, ClickableCharacterText* button) {
        return AnswerAsync(round, index, button);
    });
}

Platform::Task<> KanjiFindRound::AnswerAsync(std::shared_ptr<KanjiFindRound> round, int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // at throws for an index beyond rights, so there must be an entry for each button.
    const bool isCorrect = round->m_rights.at(static_cast<size_t>(index));
    // Without a player only the title speech can be stopped, and that goes through the scene.
    if (round->m_voicePlayer) round->m_voicePlayer->Stop();
    else IWorkMixSceneExtensionMethods::StopSpeechTitleText(*round->m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (round->m_look.sample) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(round->m_look.sample, isCorrect);
    // A kanji without a voice row says nothing.
    const KanjiVoiceMaster* voice = round->m_look.voices.empty() ? nullptr : round->m_look.voices.at(static_cast<size_t>(index));
    // A voice row implies a player, because the constructor makes one whenever voices is not
    // empty; the calls on m_voicePlayer below rely on that.
    const bool speaks = voice != nullptr;
    // The child may leave while the kanji is read: nothing of the screen is touched after it has gone.
    const Platform::Ref<Platform::Component> alive(round->m_core);
    const Platform::Ref<Platform::Component> pressed(button);
    if (speaks) co_await round->m_voicePlayer->PlayAsync(voice->VoiceFileName(), false);
    // The button is checked along with the core because the lines below draw on it. A tap whose
    // screen has gone counts neither as a miss nor as a find.
    if (!alive || !pressed) co_return;
    if (!isCorrect) {
        round->m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // A button found before removes nothing: it hops again but counts once.
    if (round->m_remaining.Remove(index)) co_return;
    if (round->m_look.sample) SetColorComponentExtensionMethods::MarkAsRed2(round->m_look.sample);
    if (round->m_look.onAllFound) round->m_look.onAllFound();
    // Lets the last kanji's voice finish before the delay begins.
    if (speaks) co_await round->m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(round->m_core);
    // Tested again after the delay, as the core may have gone meanwhile and m_scene is a plain
    // pointer that the round doesn't own.
    if (!alive) co_return;
    co_await round->m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiCore
