/*
 * Runs the dialog that lists a question's piles with their counts. Open starts RunAsync and
 * returns; RunAsync opens the shell, clones one pile and one count text per stage, fills them, and
 * waits for the scope to be disposed.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/ResultDialog/NumberBlockCountResultDialog1.h"
#include <exception>
#include <string>
#include <utility>
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberBlockCount {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberBlockCountResultDialog1);

// The list is moved into the coroutine's own parameter, so it lives on after the caller's list is
// gone.
void ResultDialog1::Open(std::vector<const Stage*> stages) { RunAsync(std::move(stages)).Forget(); }

Platform::Task<> ResultDialog1::RunAsync(std::vector<const Stage*> stages) {
    if (!m_resultDialogComponent) throw Platform::NullReferenceException("NumberBlockCountResultDialog1 has no shell");
    ResultDialogComponentScope scope = m_resultDialogComponent->Open();
    std::exception_ptr failure;
    try {
        if (!m_choiceButtonSource || !m_nameTextSource) throw Platform::NullReferenceException("NumberBlockCountResultDialog1 has no pile or count template");
        const int count = static_cast<int>(stages.size());
        std::vector<BlockCount1::UIBlocks*> piles = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), count, m_layoutSpacing);
        // Piles and names are cloned with the same count and spacing, so entry i of both belongs
        // to stage i.
        m_names = CloneExtensionMethods::Clone(m_nameTextSource.Get(), count, m_layoutSpacing);
        for (size_t i = 0; i < stages.size(); ++i) {
            piles[i]->Setup(*stages[i]);
            CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(piles[i], m_workVoicePlayer.Get(), m_names[i], stages[i]->VoiceFileName(), true);
            m_names[i]->SetText(std::to_string(stages[i]->BlockCount()));
        }
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    // A catch block may not contain co_await, so the failure is kept, the scope is disposed here
    // on both paths, and the rethrow comes last.
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace MyProject::NumberBlockCount
