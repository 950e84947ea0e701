/*
 * Runs one question screen in two forms, shown as text or heard through a listen button, chosen by
 * the row. SetupAsync settles the voice player first, because the sentence buttons, the question
 * and the later answers all go through m_voicePlayer. It then draws the question, waits for the
 * picture and builds the answer buttons, and AnswerAsync judges a tap by its index into m_choices.
 */
#include "Work/Scripts/Pattern/1.Moji/Question/Scripts/QuestionController/QuestionController.h"

#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkQuestion1Masters.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(QuestionController, QuestionController);

Platform::Task<> QuestionController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    // Any value other than "heard" leads to the shown form.
    const bool heard = setupData.Row().Is("question", "heard");
    if (heard) {
        // Borrowed from the component; m_voicePlayer owns nothing in either form. In the other
        // branch m_taskVoicePlayer is the owner and must stay set while the raw pointer is in use.
        m_voicePlayer = m_workVoicePlayer.Get();
    } else {
        m_taskVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
        m_voicePlayer = m_taskVoicePlayer.get();
    }
    const WorkQuestion1PatternMaster& question = QuestionScreen::Pick(m_masterTable, m_patternMasterTable, setupData);
    m_correct = question.Correct();
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements2(question.Incorrects(), m_correct, 3);

    co_await QuestionScreen::ShowAsync(this, question, m_panels, m_spriteRenderers, m_sentenceButtons, m_sentenceTexts, m_voicePlayer);
    // Only one form of the question is on the screen.
    m_questionButton->GetNode()->SetActive(!heard);
    m_listenButton->GetNode()->SetActive(heard);
    // Button i carries m_choices[i], and AnswerAsync depends on that match, so the list must not
    // be reordered from here on.
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), m_choices, m_textButtonLayoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, m_choices,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    if (heard) {
        // Takes the finished answer buttons, so this has to follow the cloning above.
        m_listenButton->Setup(m_scene, question.QuestionVoiceFileName(), std::vector<const Platform::Component*>(m_textButtons.begin(), m_textButtons.end()));
        TweenSequenceInExtensionMethods::TweenSequenceIn(m_listenButton.Get());
        // Hidden until the question has been heard.
        for (ClickableCharacterText* button : m_textButtons) Sorvel::ComponentExtensionMethods::SetLocalScale(button, 0.0f, 0.0f);
    } else {
        m_questionText->SetText(question.Question());
        // Weak, so that a tap after the player has gone is simply ignored.
        std::weak_ptr<WorkVoicePlayer> voice = m_taskVoicePlayer;
        m_questionButton->SetOnClick([voice, file = question.QuestionVoiceFileName()] {
            if (auto player = voice.lock()) player->Play(file);
        });
        // Only the shown form brings the answer buttons in here; in the heard form they stay at
        // scale 0 and the listen button comes in instead.
        TweenSequenceInExtensionMethods::TweenSequenceIn(m_textButtons);
    }
    setupData.SetRowTitle({});
}

Platform::Task<> QuestionController::AnswerAsync(int index, ClickableCharacterText* textButton) {
    co_await QuestionScreen::AnswerAsync(this, "Question.Answer", m_scene, m_voicePlayer, m_spriteRenderers, m_choices.at(static_cast<size_t>(index)) == m_correct,
                                         textButton);
}

}  // namespace MyProject
