#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/KanjiNumberChange1/KanjiNumberChange1Controller.h"

#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange1 {

PLATFORM_REGISTER_COMPONENT(KanjiNumberChange1Controller, KanjiNumberChange1Controller);

Platform::Task<> KanjiNumberChange1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_problem = DrawProblem(setupData, true);
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements(WrongKanjiWords(m_problem), kWrongChoiceCount);
    m_choices.push_back(m_problem.kanjiWord);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);

    m_numberText->SetText(std::to_string(m_problem.number));
    std::vector<ClickableCharacterText*> buttons =
        CloneExtensionMethods::Clone(m_kanjiButtonSource.Get(), CHOICE_COUNT, m_textButtonColumn, m_textButtonLayoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(buttons, m_choices, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    // Not kept: the sequence holds itself until it has run, and its link node frees it.
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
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
