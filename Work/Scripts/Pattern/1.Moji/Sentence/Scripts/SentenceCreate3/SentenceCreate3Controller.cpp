/*
 * Shows a verb's sentence with two pictures and judges the picture tapped. SetupAsync draws the
 * verb and one wrong verb, loads their pictures and voices, and sets up the sentence button and
 * one picture button per choice. m_choices, sprites and m_buttons share one order, so an index
 * names the same verb in each. ReadSentence only repeats the sentence, while AnswerAsync judges: a
 * wrong picture costs a miss and leaves the task open, a right one is followed by the reading, a
 * short pause and the answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/SentenceCreate3/SentenceCreate3Controller.h"

#include <string>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/Common/SentenceCreateVerbs.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceCreate::SentenceCreate3::SentenceCreate3Controller, SentenceCreate3Controller);

namespace SentenceCreate::SentenceCreate3 {

Platform::Task<> SentenceCreate3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Two pictures are laid out, so the verb must name a wrong one; true has that checked.
    m_verb = &DrawVerb(setupData, true);
    m_choices = SentenceCreate::Choices(*m_verb);

    const Platform::Ref<Platform::Component> alive(this);
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> spriteTasks;
    // The loads are all requested first and awaited afterwards in the same order, so sprites[i]
    // belongs to m_choices[i] whichever finishes first.
    for (const WorkVerbPatternMaster* choice : m_choices) spriteTasks.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync(choice->SpritePath(), this));
    auto voicesTask = VoicePlayer::LoadAsync(this, WorkVerbPatternMasterExtensionMethods::GetSentenceVoiceFileNames(m_choices));
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    for (auto& task : spriteTasks) sprites.push_back(co_await std::move(task));
    co_await std::move(voicesTask);
    if (!alive) co_return;

    m_textButton->Setup(m_verb->ConnectedText(), [this] { ReadSentence(); });
    m_buttons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), static_cast<int>(m_choices.size()), m_textButtonLayoutSpacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        m_buttons[i]->Setup(m_choices[i]->ConnectedText(), sprites[i], [this, index] { AnswerAsync(index).Forget(); });
        // Each picture is scaled by its own verb's size id, the wrong one's included.
        m_buttons[i]->SetSpriteRendererLocalScale(PictureScale(m_choices[i]->SizeId()));
    }
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    setupData.SetRowTitle({});
}

// Tapping the sentence is free: it takes no tap block, counts no miss and is not awaited.
void SentenceCreate3Controller::ReadSentence() {
    CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_textButton.Get(), m_voicePlayer.get(), m_verb->LongVoiceFileName()).Forget();
}

Platform::Task<> SentenceCreate3Controller::AnswerAsync(int index) {
    auto block = TapBlocker::Block("SentenceCreate3.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SpriteButton* button = m_buttons.at(static_cast<size_t>(index));
    const WorkVerbPatternMaster* choice = m_choices.at(static_cast<size_t>(index));
    // The same row, not just an equal one: Choices lists the address of the drawn verb.
    const bool isCorrect = choice == m_verb;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    // Ends a hop that ReadSentence may have left running, so that it neither goes on during a
    // wrong picture's voice nor overlaps the new one.
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(m_textButton.Get());
    // The tapped picture's sentence is read; only the right one makes the sentence hop.
    if (!isCorrect) {
        // Not awaited, so the method can end, and its tap block with it, while the voice goes on.
        m_voicePlayer->PlayAsync(choice->LongVoiceFileName(), false).Forget();
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(button);
        m_scene->Miss();
        co_return;
    }
    // Here choice is m_verb, so the voice matches the sentence that hops.
    Platform::Task<> reading = CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_textButton.Get(), m_voicePlayer.get(), choice->LongVoiceFileName());
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await std::move(reading);
    // Each wait can outlast the component, and m_voicePlayer and m_scene are its members, so alive
    // is tested again before they are used.
    if (!alive) co_return;
    // The jump spans the voice: wait for the voice itself as well.
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace SentenceCreate::SentenceCreate3
}  // namespace MyProject
