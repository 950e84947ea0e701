/*
 * Shows a whole number sequence in a dialog whose labels speak when tapped. Open starts OpenAsync
 * without waiting for it; OpenAsync opens the shell, lets Build fill in the labels, and then waits
 * on the scope until the dialog is done. An error in Build is held back until after that wait.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/ResultDialog/NumberOrderResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/Common/NumberOrderSequence.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject::NumberOrder {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberOrderResultDialog1);

// The numbers are moved into the coroutine's own parameter, so they outlive the caller's vector.
void ResultDialog1::Open(int correctIndex, std::vector<int> allNumbers) { OpenAsync(correctIndex, std::move(allNumbers)).Forget(); }

Platform::Task<> ResultDialog1::OpenAsync(int correctIndex, std::vector<int> allNumbers) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("NumberOrderResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // C++ forbids co_await inside a catch handler, so the exception is carried out of it and
    // rethrown after the wait.
    std::exception_ptr failure;
    try {
        Build(correctIndex, allNumbers);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void ResultDialog1::Build(int correctIndex, const std::vector<int>& allNumbers) {
    auto sequence = LayOutSequence(m_numberTextSource.Get(), m_arrowTransformSource.Get(), static_cast<int>(allNumbers.size()), m_numberTextLayoutSpacing);
    ShowNumbers(sequence.labels, allNumbers);
    m_numberTexts = sequence.labels;
    for (size_t i = 0; i < sequence.labels.size(); ++i) {
        Platform::Text* label = sequence.labels[i];
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(label, m_workVoicePlayer.Get(), label, VoiceUtils::GetVoiceFileName(allNumbers[i]), true);
        // A correctIndex of -1, as ResultCell4 passes, equals no label index.
        if (static_cast<int>(i) == correctIndex) SetColorComponentExtensionMethods::MarkAsRed2(label);
    }
}

}  // namespace MyProject::NumberOrder
