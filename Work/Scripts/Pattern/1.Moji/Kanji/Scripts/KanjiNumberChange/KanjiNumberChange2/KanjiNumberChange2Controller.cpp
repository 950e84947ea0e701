#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/KanjiNumberChange2/KanjiNumberChange2Controller.h"

#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange2 {

PLATFORM_REGISTER_COMPONENT(KanjiNumberChange2Controller, KanjiNumberChange2Controller);

Platform::Task<> KanjiNumberChange2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_problem = DrawProblem(setupData, true);
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements(WrongNumbers(m_problem), kWrongChoiceCount);
    m_choices.push_back(m_problem.number);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);

    m_kanjiText->SetText(m_problem.kanjiWord);
    std::vector<ClickableCharacterText*> buttons =
        CloneExtensionMethods::Clone(m_numberButtonSource.Get(), CHOICE_COUNT, m_textButtonColumn, m_textButtonLayoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(buttons, m_choices, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    // Not kept: the sequence holds itself until it has run, and its link node frees it.
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> KanjiNumberChange2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // The voices read the tapped number, which is the task's whenever they are played.
    const bool isCorrect = m_choices[static_cast<size_t>(index)] == m_problem.number;
    // Locals of this routine, so they outlive the awaited one whatever happens to the controller.
    const ChoiceAnswer answer{this, m_scene, m_workVoicePlayer, m_kanjiText.Get(), button, m_kanjiText.Get(), button};
    const Problem problem = m_problem;
    co_await AnswerChoiceAsync(answer, isCorrect, problem);
}

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange2
