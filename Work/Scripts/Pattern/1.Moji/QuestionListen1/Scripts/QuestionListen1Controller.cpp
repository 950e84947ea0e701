/*
 * Runs a question screen whose question is only heard: the answer buttons start at scale 0 and are
 * handed to the listen button. SetupAsync draws the question and clones the buttons, waits for the
 * picture, and then connects the listen button and the taps. AnswerAsync turns a tapped index back
 * into its word and leaves the verdict to the shared answer routine.
 */
#include "Work/Scripts/Pattern/1.Moji/QuestionListen1/Scripts/QuestionListen1Controller.h"

#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkQuestion1Masters.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(QuestionListen1Controller, QuestionListen1Controller);

Platform::Task<> QuestionListen1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const WorkQuestion1PatternMaster& question = QuestionScreen::Pick(m_masterTable, m_patternMasterTable, setupData);
    m_correct = question.Correct();
    // Fixed before the cloning, since both the button texts and the index lookup in AnswerAsync
    // follow this order.
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements2(question.Incorrects(), m_correct, 3);
    // The clones exist before the picture is awaited, but they get their tap handlers only after
    // it has loaded.
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), m_choices, m_textButtonLayoutSpacing);

    co_await QuestionScreen::ShowAsync(this, question, m_panels, m_spriteRenderers, m_sentenceButtons, m_sentenceTexts, m_workVoicePlayer.Get());
    // The listen button receives the clones as plain component pointers, so they must have been
    // made by now.
    m_listenButton->Setup(m_scene, question.QuestionVoiceFileName(), std::vector<const Platform::Component*>(m_textButtons.begin(), m_textButtons.end()));
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_listenButton.Get());
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, m_choices,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    // Hidden until the question has been heard.
    for (ClickableCharacterText* button : m_textButtons) Sorvel::ComponentExtensionMethods::SetLocalScale(button, 0.0f, 0.0f);
    setupData.SetRowTitle({});
}

Platform::Task<> QuestionListen1Controller::AnswerAsync(int index, ClickableCharacterText* textButton) {
    // The verdict compares words, not positions, so the right answer may stand at any index.
    co_await QuestionScreen::AnswerAsync(this, "QuestionListen1.Answer", m_scene, m_workVoicePlayer.Get(), m_spriteRenderers, m_choices.at(static_cast<size_t>(index)) == m_correct,
                                         textButton);
}

}  // namespace MyProject
