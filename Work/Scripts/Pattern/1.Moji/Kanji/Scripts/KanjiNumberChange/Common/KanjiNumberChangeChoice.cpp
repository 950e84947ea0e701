/*
 * Holds the flow shared by works that ask for a number in its other written form. SetupAsync draws
 * a problem, lets the derived class split it into question and answers through SidesOf, and shows
 * the choices; a tap brings its index to AnswerAsync, which judges it and passes the outcome on.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberChangeChoice.h"

#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject::Kanji::KanjiNumberChange {

Platform::Task<> KanjiNumberChangeChoice::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_problem = DrawProblem(setupData, true);
    const Sides sides = SidesOf(m_problem);
    m_right = sides.right;
    Question()->SetText(sides.question);
    // Keeps the returned texts, because AnswerAsync uses a button's index to look up what it
    // offered.
    m_choices = ShowChoices(ButtonSource(), sides.wrongs, sides.right, m_textButtonColumn, m_textButtonLayoutSpacing,
                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> KanjiNumberChangeChoice::AnswerAsync(int index, ClickableCharacterText* button) {
    // Compares texts, not positions, so the right answer may stand on any button.
    const bool isCorrect = m_choices[static_cast<size_t>(index)] == m_right;
    const Platform::Component* question = Question();
    // Locals of this routine, so they outlive the awaited one whatever happens to the controller.
    const ChoiceAnswer answer{this, m_scene, m_workVoicePlayer, question, button, IsKanjiOnButtons() ? button : question,
                              IsKanjiOnButtons() ? question : button};
    // Copied out of the controller, so the awaited routine works on a problem held by this
    // coroutine.
    const Problem problem = m_problem;
    co_await AnswerChoiceAsync(answer, isCorrect, problem);
}

}  // namespace MyProject::Kanji::KanjiNumberChange
