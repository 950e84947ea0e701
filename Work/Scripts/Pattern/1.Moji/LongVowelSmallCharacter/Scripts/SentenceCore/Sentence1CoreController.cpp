/*
 * Shows a picture and a wrongly written sentence with one button for each character, and waits for
 * the tap on the wrong kana. Setup splits the sentence, checks the position of the wrong kana and
 * ties each button to its index. AnswerAsync uses that index for the character to speak and for
 * the judgement. The characters, the buttons and the right position therefore share one numbering
 * and must keep the same order.
 */
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence1CoreController.h"

#include <algorithm>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreAnswer/KanaCoreAnswer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Sentence1CoreController, Sentence1CoreController);

// This is no coroutine: the sentence taken by reference is read only during the call, while the
// values needed for the answer are moved into members.
void Sentence1CoreController::Setup(const WorkMixPatternSetupData& setupData, std::shared_ptr<Platform::Sprite> patternSprite, int correctIndex,
                                    std::string correctCharacter, const std::string& incorrectSentence, std::string voiceFileName) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_correctIndex = correctIndex;
    m_correctCharacter = std::move(correctCharacter);
    m_voiceFileName = std::move(voiceFileName);
    // Positions count from 0, so a sentence of five characters, spaces included, accepts 0 to 4.
    // The check runs before any button is made.
    m_characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(incorrectSentence);
    // A position outside the sentence leaves no right tap.
    if (correctIndex < 0 || static_cast<size_t>(correctIndex) >= m_characters.size())
        throw Platform::InvalidOperationException("no character " + std::to_string(correctIndex) + " in " + incorrectSentence);

    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), patternSprite);
    m_characterButtons = CloneExtensionMethods::Clone(m_characterButtonSource.Get(), static_cast<int>(m_characters.size()), LAYOUT_SPACING);
    for (size_t i = 0; i < m_characterButtons.size(); ++i) {
        // A copy for the lambda, which runs long after the loop; a reference to the counter would
        // be invalid by then.
        const int index = static_cast<int>(i);
        // The callback does not wait for the answer, so the task is let go with Forget.
        m_characterButtons[i]->Setup(m_characters[i], [this, index] { AnswerAsync(index).Forget(); });
    }
    // The gap between the words is no answer.
    const auto space = std::find(m_characters.begin(), m_characters.end(), " ");
    // The iterator's distance from the start is the button's index: for "あ", "い", " ", "う" it is
    // 2. A sentence without a space gives end(), which has no button.
    if (space != m_characters.end()) m_characterButtons[static_cast<size_t>(space - m_characters.begin())]->SetCollider2DEnabled(false);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);

    KanaCoreTitle::SetSingle(setupData, "Sentence1Core");
}

Platform::Task<> Sentence1CoreController::AnswerAsync(int index) {
    // Held until the method returns, so no other kana can be tapped during the closing effects.
    auto block = TapBlocker::Block("Sentence1Core.Answer");
    ClickableCharacterText* button = m_characterButtons[static_cast<size_t>(index)];
    // Silences a voice still playing, so that the tapped kana is heard on its own.
    m_workVoicePlayer->Stop();
    // Speaks the kana as it was first shown. The correction below changes only the button's text,
    // not this list.
    VoiceUtils::Play(this, m_characters[static_cast<size_t>(index)], nullptr);
    // A tap judged wrong ends here, with the sentence unchanged and the block released for the
    // next try.
    if (!co_await KanaCoreAnswer::JudgeTapAsync(m_scene, m_spriteRenderer.Get(), button, index == m_correctIndex)) co_return;
    // The wrong kana turns red while still in place, and only after the pause is it replaced, so
    // the child sees what was wrong before the correction.
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    button->SetText(m_correctCharacter);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(button);
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    // The voice reads the whole sentence to its end before the buttons jump, as both are awaited
    // in turn.
    co_await m_workVoicePlayer->PlayAsync(m_voiceFileName);
    // Takes all the buttons, not just the tapped one, so the corrected sentence jumps as a whole.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(TweenSequenceInExtensionMethods::AsComponents(m_characterButtons),
                                                                    m_workVoicePlayer.get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reported last, after the effects and the final pause are over.
    co_await m_scene->Answer();
}

}  // namespace MyProject
