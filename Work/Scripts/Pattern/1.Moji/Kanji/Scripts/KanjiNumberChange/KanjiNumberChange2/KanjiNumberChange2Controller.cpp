#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/KanjiNumberChange2/KanjiNumberChange2Controller.h"

#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange2 {

PLATFORM_REGISTER_COMPONENT(KanjiNumberChange2Controller, KanjiNumberChange2Controller);

Platform::Task<> KanjiNumberChange2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_problem = DrawProblem(setupData, true);
    m_kanjiText->SetText(m_problem.kanjiWord);
    std::vector<std::string> wrongs;
    for (int number : WrongNumbers(m_problem)) wrongs.push_back(std::to_string(number));
    m_choices = ShowChoices(m_numberButtonSource.Get(), wrongs, std::to_string(m_problem.number), m_textButtonColumn, m_textButtonLayoutSpacing,
                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> KanjiNumberChange2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // The voices read the tapped number, which is the task's whenever they are played.
    const bool isCorrect = m_choices[static_cast<size_t>(index)] == std::to_string(m_problem.number);
    // Locals of this routine, so they outlive the awaited one whatever happens to the controller.
    const ChoiceAnswer answer{this, m_scene, m_workVoicePlayer, m_kanjiText.Get(), button, m_kanjiText.Get(), button};
    const Problem problem = m_problem;
    co_await AnswerChoiceAsync(answer, isCorrect, problem);
}

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange2
