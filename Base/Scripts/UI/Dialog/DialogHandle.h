#pragma once
#include <utility>
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

// Keeps an answered dialog copy on screen until disposed, so a screen can act while it still covers.
// TDialog needs CloseAsync(); each handle type instantiates its DisposeAsync beside its dialog, so
// callers need not see the dialog's definition.
template <class TDialog, class TResult>
class DialogHandle {
public:
    DialogHandle(TDialog* dialog, Platform::TaskCompletionSource<TResult> result) : m_dialog(dialog), m_result(std::move(result)) {}

    // Ends with the answer.
    Platform::Task<TResult> Task() const { return m_result.GetTask(); }
    // Closes with the animation and destroys the copy; nothing when it is gone already.
    Platform::Task<void> DisposeAsync();
    TDialog* Dialog() const { return m_dialog.Get(); }

private:
    Platform::Ref<TDialog> m_dialog;
    Platform::TaskCompletionSource<TResult> m_result;
};

template <class TDialog, class TResult>
Platform::Task<void> DialogHandle<TDialog, TResult>::DisposeAsync() {
    Platform::Ref<TDialog> dialog = m_dialog;
    if (!dialog) co_return;
    co_await dialog->CloseAsync();
    if (dialog) Platform::Destroy(dialog->GetNode());
}

}  // namespace MyProject
