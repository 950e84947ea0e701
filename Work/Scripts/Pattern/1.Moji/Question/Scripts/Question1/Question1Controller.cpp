/*
 * Sets up a question screen with three word buttons and judges the taps on them. SetupAsync draws
 * the question, mixes the choices, waits for the picture and only then makes the buttons; each tap
 * comes back through AnswerAsync with the button's index. That index is looked up in m_choices, so
 * the list must keep its order once the buttons exist.
 */
#include "Work/Scripts/Pattern/1.Moji/Question/Scripts/Question1/Question1Controller.h"

#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkQuestion1Masters.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Question1Controller, Question1Controller);

Platform::Task<> Question1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // The table fields passed in keep the question's table alive, so the reference stays good
    // across the await below.
    const WorkQuestion1PatternMaster& question = QuestionScreen::Pick(m_masterTable, m_patternMasterTable, setupData);
    m_correct = question.Correct();
    // Two wrong words plus the right one, added last and then shuffled so that its place gives
    // nothing away.
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements(question.Incorrects(), 2);
    m_choices.push_back(m_correct);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);

    co_await QuestionScreen::ShowAsync(this, question, m_panels, m_spriteRenderers, m_sentenceButtons, m_sentenceTexts, m_workVoicePlayer.get());
    m_questionText->SetText(question.Question());
    // The handler holds the player weakly: a tap after the player is gone does nothing, and the
    // button does not prolong its life.
    std::weak_ptr<WorkVoicePlayer> voice = m_workVoicePlayer;
    m_questionButton->SetOnClick([voice, file = question.QuestionVoiceFileName()] {
        if (auto player = voice.lock()) player->Play(file);
    });

    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), m_choices, m_textButtonLayoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, m_choices,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    // setupData is used again after the await, so the caller has to keep it alive until the setup
    // has finished.
    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_textButtons);
}

Platform::Task<> Question1Controller::AnswerAsync(int index, ClickableCharacterText* textButton) {
    co_await QuestionScreen::AnswerAsync(this, "Question1.Answer", m_scene, m_workVoicePlayer.get(), m_spriteRenderers, m_choices.at(static_cast<size_t>(index)) == m_correct,
                                         textButton);
}

}  // namespace MyProject
