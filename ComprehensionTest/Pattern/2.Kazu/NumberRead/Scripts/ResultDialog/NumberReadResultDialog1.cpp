/*
 * Shows numbers with their readings in a result dialog. Open starts OpenAsync and returns at once;
 * OpenAsync opens the shell, lets Build fill it with cloned texts, and then awaits the scope's
 * disposal, even when building failed.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/ResultDialog/NumberReadResultDialog1.h"
#include <exception>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/NumberReading/NumberReadUtils.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberRead {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberReadResultDialog1);

void ResultDialog1::Open(std::vector<int> numbers) { OpenAsync(std::move(numbers)).Forget(); }

// The list is taken by value so that the coroutine owns it after Open has returned.
Platform::Task<> ResultDialog1::OpenAsync(std::vector<int> numbers) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    // Checked before the scope exists, so there is nothing to close on this path.
    if (!shell) throw Platform::NullReferenceException("NumberReadResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // C++ does not allow co_await inside a catch block, so the exception is stored and rethrown
    // after the disposal.
    std::exception_ptr failure;
    try {
        Build(numbers);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void ResultDialog1::Build(const std::vector<int>& numbers) {
    const int count = static_cast<int>(numbers.size());
    // Both lists follow the order of the numbers, so index i means the same number in numerals,
    // readings and voices. An empty list builds nothing.
    m_numberTexts = CloneExtensionMethods::Clone(m_numberTextSource.Get(), count, m_layoutSpacing);
    m_nameTexts = CloneExtensionMethods::Clone(m_nameTextSource.Get(), count, m_layoutSpacing);
    const std::vector<std::string> voices = VoiceUtils::GetVoiceFileName(numbers);
    for (size_t i = 0; i < numbers.size(); ++i) {
        m_numberTexts[i]->SetText(std::to_string(numbers[i]));
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(m_numberTexts[i], m_workVoicePlayer.Get(), m_nameTexts[i], voices[i], true);
        m_nameTexts[i]->SetText(NumberReadUtils::GetText(numbers[i]));
    }
}

}  // namespace MyProject::NumberRead
