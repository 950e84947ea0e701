/*
 * Runs a task with one picture and two sentences, of which the child taps the rightly written one.
 * SetupAsync draws the sentence, loads the picture, builds the right and the wrong text and puts
 * them on two buttons in random order. Each tap goes to AnswerAsync, which finds the text by the
 * button's index. A wrong tap counts as a miss and leaves the task open; the right one plays the
 * closing effects and then reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/LongVowelSmallCharacter1/LongVowelSmallCharacter1Controller.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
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

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LongVowelSmallCharacter1Controller, LongVowelSmallCharacter1Controller);

Platform::Task<> LongVowelSmallCharacter1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept as a member because AnswerAsync needs the right kana and the voice file long after the
    // setup has ended.
    m_pattern = &m_patterns.Pick(setupData);
    m_scene = setupData.WorkMixScene();
    // The picture is awaited before any button is made, so there is nothing to tap while it loads.
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_pattern, this);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    // The kana in question is red in both sentences, so the colour shows where to look without
    // giving the answer away.
    m_correctSentence = m_pattern->GetReplacedSentenceText(ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, m_pattern->Correct()));
    m_sentences = {m_correctSentence,
                   m_pattern->GetReplacedSentenceText(ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, m_pattern->Incorrect()))};
    // From here on the order is fixed: a button's index is also the index of its sentence. The
    // right text is kept apart, since its place is now random.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_sentences);

    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), 2, 1, m_textButtonLayoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, m_sentences,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_textButtons);
    setupData.SetRowTitle({});
}

Platform::Task<> LongVowelSmallCharacter1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // The block is held in the coroutine's frame, so it lasts across each co_await until the
    // method returns, and a second tap cannot start another answer meanwhile.
    auto block = TapBlocker::Block("LongVowelSmallCharacter1.Answer");
    // Compares texts, not places: if the shuffle gave wrong, right, then index 1 matches. The
    // table check demands two different kana, so the two texts cannot be equal.
    const bool isCorrect = m_sentences[static_cast<size_t>(index)] == m_correctSentence;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    // The sound and the picture effect above run for both outcomes. A wrong tap changes no text or
    // colour, so the child can try again.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // The whole sentence turns red, so the inner tag goes.
    button->SetText(m_pattern->GetReplacedSentenceText(m_pattern->Correct()));
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited, so the sentence has finished jumping with its voice before the picture's effect
    // starts.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(button, m_workVoicePlayer.get(), m_pattern->VoiceFileName());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last so that the scene learns of the answer only after the effects have been seen.
    co_await m_scene->Answer();
}

}  // namespace MyProject
