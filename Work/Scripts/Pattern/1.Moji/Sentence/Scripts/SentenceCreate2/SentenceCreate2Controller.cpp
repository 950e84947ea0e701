/*
 * Shows a verb's picture with two sentence cards and judges the tapped one. SetupAsync draws the
 * verb, lets the shared Choices add one wrong verb, and makes card i from m_choices[i], so one
 * index leads to both card and verb. AnswerAsync reads the tapped sentence aloud in either case; a
 * wrong tap returns with a miss while the voice goes on, a right one waits for the reading and
 * then reports the answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/SentenceCreate2/SentenceCreate2Controller.h"

#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/Common/SentenceCreateVerbs.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceCreate::SentenceCreate2::SentenceCreate2Controller, SentenceCreate2Controller);

namespace SentenceCreate::SentenceCreate2 {

Platform::Task<> SentenceCreate2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Passing true makes the check demand a wrong verb for each verb, without which Choices would
    // have nothing to put beside this one.
    m_verb = &DrawVerb(setupData, true);
    // The namespace has to be named, because inside the class Choices means the member getter.
    m_choices = SentenceCreate::Choices(*m_verb);

    const Platform::Ref<Platform::Component> alive(this);
    auto spriteTask = ILoadableSpriteExtensionMethods::LoadSpriteAsync(m_verb->SpritePath(), this);
    // The voices of both choices are loaded, as a wrong card is read out too.
    auto voicesTask = VoicePlayer::LoadAsync(this, WorkVerbPatternMasterExtensionMethods::GetSentenceVoiceFileNames(m_choices));
    const auto sprite = co_await std::move(spriteTask);
    co_await std::move(voicesTask);
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);

    m_cards = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_choices.size()), 1, m_textButtonLayoutSpacing);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        const int index = static_cast<int>(i);
        m_cards[i]->Setup(m_choices[i]->ConnectedText(), [this, index] { AnswerAsync(index).Forget(); });
    }
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    setupData.SetRowTitle({});
}

Platform::Task<> SentenceCreate2Controller::AnswerAsync(int index) {
    // Held until the coroutine ends: briefly for a wrong tap, but through reading, pause and
    // answer for a right one.
    auto block = TapBlocker::Block("SentenceCreate2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    ClickableCharacterText* card = m_cards.at(static_cast<size_t>(index));
    // Compares addresses: Choices puts the verb's own row in the list, not a copy.
    const bool isCorrect = m_choices.at(static_cast<size_t>(index)) == m_verb;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    // A wrong card may still be hopping from the tap before, so all cards are stopped before the
    // new one starts.
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(TweenSequenceInExtensionMethods::AsComponents(m_cards));
    // Read on past a wrong tap: the next tap's voice stops it.
    Platform::Task<> reading =
        CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(card, m_voicePlayer.get(), m_choices[static_cast<size_t>(index)]->LongVoiceFileName());
    if (!isCorrect) {
        reading.Forget();
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    // The reading is awaited only now, so the checkmark and the colour do not wait for the end of
    // the sentence.
    co_await std::move(reading);
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace SentenceCreate::SentenceCreate2
}  // namespace MyProject
