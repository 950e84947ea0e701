/*
 * Shows a question's numbers in ascending order, each once, with a mark between neighbours and the
 * number at the asked end in red. Open starts RunAsync and returns at once; RunAsync opens the
 * shell, builds the content and then awaits the shell's scope.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/ResultDialog/NumberLargeResultDialog1.h"
#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberLarge {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberLargeResultDialog1);

// The list is moved into the coroutine, which therefore does not depend on the caller's copy.
void ResultDialog1::Open(bool isLarge, std::vector<int> numbers) { RunAsync(isLarge, std::move(numbers)).Forget(); }

Platform::Task<> ResultDialog1::RunAsync(bool isLarge, std::vector<int> numbers) {
    if (!m_resultDialogComponent) throw Platform::NullReferenceException("NumberLargeResultDialog1 has no shell");
    ResultDialogComponentScope scope = m_resultDialogComponent->Open();
    // C++ does not allow co_await inside a catch block, so the exception is kept here and thrown
    // again once the scope has been awaited.
    std::exception_ptr failure;
    try {
        if (!m_numberTextSource || !m_arrowTransformSource) throw Platform::NullReferenceException("NumberLargeResultDialog1 has no number or mark template");
        // Sorting has to come first because unique drops only neighbouring duplicates: 30, 12, 30,
        // 20 becomes 12, 20, 30. It also puts the smallest in front and the largest at the back,
        // which the red mark relies on.
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        const int count = static_cast<int>(numbers.size());
        m_numbers = CloneExtensionMethods::Clone(m_numberTextSource.Get(), count, m_numberTextLayoutSpacing);
        // One mark fewer than numbers, three numbers giving two marks, at the same spacing so that
        // both rows keep step.
        CloneExtensionMethods::Clone(m_arrowTransformSource.Get(), count - 1, m_numberTextLayoutSpacing);
        for (size_t i = 0; i < numbers.size(); ++i) {
            m_numbers[i]->SetText(std::to_string(numbers[i]));
            CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(m_numbers[i], m_workVoicePlayer.Get(), m_numbers[i],
                                                                              VoiceUtils::GetVoiceFileName(numbers[i]), true);
        }
        // Taking the front or back of an empty vector is undefined, hence the test.
        if (!m_numbers.empty()) MyProject_Text_TextExtensionMethods::MarkAsRed(isLarge ? m_numbers.back() : m_numbers.front());
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace MyProject::NumberLarge
