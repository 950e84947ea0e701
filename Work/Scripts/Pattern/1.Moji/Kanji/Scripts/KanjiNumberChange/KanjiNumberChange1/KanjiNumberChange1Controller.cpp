#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/KanjiNumberChange1/KanjiNumberChange1Controller.h"

#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange1 {

PLATFORM_REGISTER_COMPONENT(KanjiNumberChange1Controller, KanjiNumberChange1Controller);

Platform::Task<> KanjiNumberChange1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_problem = DrawProblem(setupData, true);
    m_numberText->SetText(std::to_string(m_problem.number));
    m_choices = ShowChoices(m_kanjiButtonSource.Get(), WrongKanjiWords(m_problem), m_problem.kanjiWord, m_textButtonColumn, m_textButtonLayoutSpacing,
                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> KanjiNumberChange1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    const bool isCorrect = m_choices[static_cast<size_t>(index)] == m_problem.kanjiWord;
    // Locals of this routine, so they outlive the awaited one whatever happens to the controller.
    const ChoiceAnswer answer{this, m_scene, m_workVoicePlayer, m_numberText.Get(), button, button, m_numberText.Get()};
    const Problem problem = m_problem;
    co_await AnswerChoiceAsync(answer, isCorrect, problem);
}

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange1
