/*
 * Runs the age question as one awaited answer. OpenAsync wires the buttons to a shared completion
 * source and then waits: an age tap changes the selection, whose change handler calls Setup to
 * redraw the marks and Next, while Back, Next or the panel's destruction ends the wait. Hiding is
 * left to the caller through Close.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/AgeQuestionPanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/AgeButton.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AgeQuestionPanel, AgeQuestionPanel);

AgeButton* AgeQuestionPanel::AgeButtonAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_ageButtons.size())) return nullptr;
    return m_ageButtons[static_cast<size_t>(index)].Get();
}

Platform::Task<AgeQuestionType> AgeQuestionPanel::OpenAsync(AgeQuestionType selectedAgeQuestionType) {
    if (!m_initializer || !m_backButton || !m_nextButton) throw Platform::NullReferenceException();
    Platform::Ref<AgeQuestionPanel> self(this);
    m_initializer->Open();
    // Set without the callback, because a handler from an earlier opening may still be attached;
    // the explicit Setup call further down draws this value.
    m_selectedAgeQuestionType.SetValueWithoutCallback(selectedAgeQuestionType);
    m_voice.Play(this, "setup/011_setup.ogg");
    AndroidBackKey::Add(this, m_backButton.Get());

    Platform::TaskCompletionSource<AgeQuestionType> answer;
    m_backButton->SetOnClick([answer]() mutable { answer.TrySetResult(AgeQuestionType::NONE); });
    // Reads the selection at the moment of the tap, so the last age chosen is the one returned.
    // The first answer to arrive wins, since the later TrySet calls have no effect.
    m_nextButton->SetOnClick([answer, self]() mutable {
        if (auto* panel = self.Get()) answer.TrySetResult(panel->m_selectedAgeQuestionType.Value());
    });
    for (size_t i = 0; i < m_ageButtons.size(); ++i) {
        auto* button = m_ageButtons[i].Get();
        if (!button) continue;
        // Enum values for ages start at 1 because 0 is NONE: index 2 gives AGE_3.
        const auto age = static_cast<AgeQuestionType>(static_cast<int>(i) + 1);
        // The value changes only for a different age, so tapping the chosen one again does not run
        // Setup and replay its pop. The voice stops either way.
        button->SetOnClick([self, age] {
            auto* panel = self.Get();
            if (!panel) return;
            panel->m_voice.Stop();
            panel->m_selectedAgeQuestionType.SetValueIfNotEqual(age);
        });
    }
    m_selectedAgeQuestionType.OnChange() = [self] {
        if (auto* panel = self.Get()) panel->Setup();
    };
    Setup();
    // Without this, destroying the panel would leave the caller waiting for a tap that can no
    // longer come.
    GetNode()->DestroyToken().Register([answer]() mutable { answer.TrySetCanceled(); });

    const AgeQuestionType chosen = co_await answer.GetTask();
    if (auto* panel = self.Get()) panel->m_voice.Stop();
    co_return chosen;
}

void AgeQuestionPanel::Setup() {
    const AgeQuestionType selected = m_selectedAgeQuestionType.Value();
    // At most one button matches. With AGE_3 selected, index 2 is checked; with NONE, no index
    // fits, as i + 1 is at least 1.
    for (size_t i = 0; i < m_ageButtons.size(); ++i)
        if (auto* button = m_ageButtons[i].Get()) button->Setup(static_cast<int>(selected) == static_cast<int>(i) + 1);
    if (auto* next = m_nextButton.Get()) {
        next->SetRaycastTargetWithGrayOut(selected != AgeQuestionType::NONE);
    }
}

void AgeQuestionPanel::Close() {
    m_voice.Stop();
    if (auto* initializer = m_initializer.Get()) initializer->Close();
}

}  // namespace MyProject
