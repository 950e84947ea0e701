/*
 * Offers two sentences for one picture and handles the taps on them. SetupAsync takes an answer
 * row and a different row from the same task, builds both sentences with the sound word in a red
 * tag, shuffles them and clones two text buttons to match. AnswerAsync recognises the right
 * sentence by comparing the stored text with m_correctSentence, so both must keep their tags. A
 * wrong tap returns at once, while a right one restyles the buttons, reads the sentence aloud and
 * then answers the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia5/Onomatopoeia5Controller.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Common/OnomatopoeiaTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Onomatopoeia5Controller, Onomatopoeia5Controller);

namespace {
// The result contains the color tag as well as the word, so a sentence built with it differs from
// its plain form even though it reads the same.
std::string Red(const std::string& word) { return ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, word); }
}  // namespace

Platform::Task<> Onomatopoeia5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Onomatopoeia::OnomatopoeiaTask task = Onomatopoeia::Begin(setupData, this, 2);
    m_scene = task.scene;
    m_voicePlayer = task.voicePlayer;
    const int answerId = UsedPatternIds::GetUnusedPatternId(*task.task);
    m_answer = &task.Row(answerId);
    // Drawing without answerId makes sure the second sentence comes from another pattern id.
    m_other = &task.Row(Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(task.task->PatternIds(), answerId));
    const WorkOnomatopoeia1PatternMaster& a = *m_answer;
    m_correctSentence = Onomatopoeia::SentenceText(a.Text1(), Red(a.Onomatopoeia()), a.Text2(), a.Text3());
    // The wrong sentence keeps the answer's Text1 and Text3 but takes the sound word and Text2
    // from the other row, as those two belong together. With answer parts A1, Aw, A2, A3 and other
    // parts Bw, B2, the pair is A1 Aw A2 A3 and A1 Bw B2 A3.
    m_sentences = {m_correctSentence, Onomatopoeia::SentenceText(a.Text1(), Red(m_other->Onomatopoeia()), m_other->Text2(), a.Text3())};
    // No index of the right sentence is kept, as AnswerAsync finds it by its text.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_sentences);

    const Platform::Ref<Platform::Component> alive(this);
    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(a, this);
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    // The two clones match the two entries of m_sentences, which Setup pairs with them by index.
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), 2, 1, m_textButtonLayoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, m_sentences,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_textButtons);
    setupData.SetRowTitle({});
}

Platform::Task<> Onomatopoeia5Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block("Onomatopoeia5.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // Reads m_sentences and not the button's text, which is rewritten below once the answer is
    // right.
    const bool isCorrect = m_sentences[static_cast<size_t>(index)] == m_correctSentence;
    m_voicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    // Nothing is awaited on this path, so the tap block ends as soon as the miss is reported.
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_spriteRenderer.Get());
        m_scene->Miss();
        co_return;
    }
    const WorkOnomatopoeia1PatternMaster& a = *m_answer;
    // An incorrect effect from an earlier wrong tap may still be running on the picture, so it is
    // stopped before the correct steps begin.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_spriteRenderer.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // The whole chosen sentence turns red, so neither keeps its red word.
    button->SetText(Onomatopoeia::SentenceText(a.Text1(), a.Onomatopoeia(), a.Text2(), a.Text3()));
    // The other button keeps its own wrong sentence and only loses the red tag, so the chosen one
    // alone stands out.
    for (ClickableCharacterText* other : m_textButtons)
        if (other != button) other->SetText(Onomatopoeia::SentenceText(a.Text1(), m_other->Onomatopoeia(), m_other->Text2(), a.Text3()));
    co_await m_voicePlayer->PlayAsync(a.VoiceFileName());
    if (!alive) co_return;
    // The hops last as long as the voice, whose length is read once PlayAsync has returned.
    // Awaiting them delays the picture's correct effect until the sentence has been hopped
    // through.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(button, m_voicePlayer->Length());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The block is still held here, so no second tap can start another answer while the scene
    // moves on.
    co_await m_scene->Answer();
}

}  // namespace MyProject
