/*
 * Shows the story and its solved formula in a dialog, each on a button that reads it aloud when
 * tapped. Opening starts a task nobody waits for: it opens the shell, fills both buttons and then
 * waits on the shell's scope. A failure while filling is kept until that wait is over.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/ResultDialog/NumberAdditionSentenceResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/WordProblemSentence/IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods.h"

namespace MyProject::NumberAdditionSentenceTest {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberAdditionSentenceResultDialog1);

namespace Sentence = IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods;

namespace {
// The label a button reads from jumps while its voices play.
void Bind(ButtonEvent* button, IWorkVoicePlayer* player, const std::string& text, std::vector<std::string> voices) {
    // A missing button or label is reported by name here, before the click handler is set on it.
    if (!button) throw Platform::NullReferenceException("NumberAdditionSentenceResultDialog1 lacks a button");
    Platform::Text* label = button->GetNode()->GetComponentInChildren<Platform::Text>(true);
    if (!label) throw Platform::NullReferenceException("NumberAdditionSentenceResultDialog1: a button has no text");
    label->SetText(text);
    CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(button, player, label, std::move(voices), true);
}
}  // namespace

void ResultDialog1::Open(const CommonSpriteMaster& commonSpriteMaster, const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster,
                         FormulaPtr correctFormulaMaster) {
    // The caller is a plain tap handler that cannot wait, so the task is let go. Errors surface
    // through the task, not through this call.
    OpenAsync(commonSpriteMaster, patternMaster, std::move(correctFormulaMaster)).Forget();
}

// The thing and the pattern come as references and are read only before the co_await, while the
// formula row is held by value.
Platform::Task<> ResultDialog1::OpenAsync(const CommonSpriteMaster& commonSpriteMaster, const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster,
                                          FormulaPtr correct) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("NumberAdditionSentenceResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // C++ does not allow co_await inside a catch block, so the exception is stored and thrown
    // again after the wait.
    std::exception_ptr failure;
    try {
        // Sentence and formula get the same three colours in the same order, so a number in the
        // story can be matched with its place in the formula: for 2+3=5, red 2, green 3 and blue
        // 5.
        m_sentence = Sentence::GetSentenceEm(patternMaster, commonSpriteMaster, *correct, CommonSpriteColorType::RED, CommonSpriteColorType::GREEN,
                                             CommonSpriteColorType::BLUE);
        m_formula = ButtonTypeExtensionMethods::GetColoredTextByButtonType(*correct, ButtonType::FORMULA_WITH_RESULT, CommonSpriteColorType::RED,
                                                                          CommonSpriteColorType::GREEN, CommonSpriteColorType::BLUE);
        m_sentenceVoices = Sentence::GetVoiceFileNames(patternMaster, commonSpriteMaster, *correct);
        // The voices are passed by value, so the member stays filled for its accessor after the
        // button has taken its own copy.
        Bind(m_sentenceButton.Get(), m_workVoicePlayer.Get(), m_sentence, m_sentenceVoices);
        Bind(m_formulaButton.Get(), m_workVoicePlayer.Get(), m_formula, correct->VoiceFileNames());
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace MyProject::NumberAdditionSentenceTest
