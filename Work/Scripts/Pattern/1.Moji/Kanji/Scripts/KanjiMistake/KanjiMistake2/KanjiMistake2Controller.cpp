/*
 * Runs the work in which the child taps the wrong kanji within a word. Setup draws the problem,
 * brings up the picture and the hiragana word, then makes one button per shown character; a tap
 * passes its index to the answer routine. That routine compares the index with the problem's
 * answer place and either reports a miss or plays the shared close and reports the answer. The
 * scene, screen, problem and buttons are members because the taps come after setup has ended.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMistake/KanjiMistake2/KanjiMistake2Controller.h"

#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::Kanji::KanjiMistake::KanjiMistake2 {

PLATFORM_REGISTER_COMPONENT(KanjiMistake2Controller, KanjiMistake2Controller);

Platform::Task<> KanjiMistake2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // The inner braces fill the base part of the screen. The player is made from the scene, so the
    // null test has to come first.
    m_screen = {{this, m_spriteButton.Get(), m_hiraganaWordText.Get(), WorkVoicePlayer::Create(this, m_scene)}};
    m_problem = KanjiMistakeProblem::Draw(setupData);
    // The drawn word is needed here, so the problem is drawn before the screen is set up.
    co_await m_screen.SetupAsync(*m_problem.word, m_scaleRate);

    m_buttons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_problem.shown.size()), m_textButtonLayoutSpacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ClickableCharacterText* button = m_buttons[i];
        // A tap handler has nobody to await the routine, so its task is let go. The index is
        // captured by value, as the loop variable is gone by the time of a tap.
        button->Setup(m_problem.shown[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
        // Kana cannot be the mistake, so they take no taps: of 出, の, 上 only the first and the last
        // can be tapped.
        button->SetCollider2DEnabled(KatakanaUtils::IsNotHiraganaOrKatakana(m_problem.shown[i]));
    }
    data.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
}

Platform::Task<> KanjiMistake2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const bool isCorrect = index == m_problem.answerPlace;
    m_screen.PlayVerdict(isCorrect, {button});
    // A miss changes neither the problem nor the buttons, so the child can try again once the
    // blocker is released.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    co_await m_screen.RevealAsync(m_problem, m_buttons);
    // Reported only after the close has played to its end, with taps still blocked.
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiMistake::KanjiMistake2
