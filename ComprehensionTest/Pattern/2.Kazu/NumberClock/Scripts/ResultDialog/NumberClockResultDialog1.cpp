/*
 * Runs the result dialog: it opens the shell, clones one face and one time per clock, gives each
 * face its voice and then waits on the scope. Open only starts this task, so the lists behind
 * Faces and Names are filled by RunAsync and not by the caller.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/ResultDialog/NumberClockResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNamesExtensionMethods.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberClock {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberClockResultDialog1);

// Both vectors are moved into the coroutine's own parameters, so they outlive the caller's.
void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<ClockPtr> clocks) { RunAsync(std::move(sprites), std::move(clocks)).Forget(); }

Platform::Task<> ResultDialog1::RunAsync(std::vector<SpritePtr> sprites, std::vector<ClockPtr> clocks) {
    if (!m_resultDialogComponent) throw Platform::NullReferenceException("NumberClockResultDialog1 has no shell");
    ResultDialogComponentScope scope = m_resultDialogComponent->Open();
    // A catch block cannot contain co_await, so the exception is carried out of it and thrown
    // again once the scope is disposed of.
    std::exception_ptr failure;
    try {
        if (!m_clockSpriteRendererSource || !m_nameTextSource) throw Platform::NullReferenceException("NumberClockResultDialog1 has no face or time template");
        // Spare sprites are fine, as a question may hold more faces than choices; too few would
        // make sprites[i] read past the end.
        if (sprites.size() < clocks.size()) throw Platform::ArgumentException("one face per clock");
        const int count = static_cast<int>(clocks.size());
        m_faces = CloneExtensionMethods::Clone(m_clockSpriteRendererSource.Get(), count, m_layoutSpacing);
        m_names = CloneExtensionMethods::Clone(m_nameTextSource.Get(), count, m_layoutSpacing);
        for (size_t i = 0; i < clocks.size(); ++i) {
            m_faces[i]->Setup(sprites[i], *clocks[i]);
            CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(m_faces[i], m_workVoicePlayer.Get(), m_names[i], clocks[i]->VoiceFileNames(), true);
            m_names[i]->SetText(clocks[i]->Text());
        }
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace MyProject::NumberClock
