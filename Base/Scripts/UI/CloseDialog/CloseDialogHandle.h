#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

class CloseDialogInstance;

// Keeps an answered close dialog on screen until disposed, so a screen can act while it still covers.
class CloseDialogHandle final {
public:
    CloseDialogHandle(CloseDialogInstance* dialog, Platform::TaskCompletionSource<void> result);

    // Ends when the dialog is answered (backdrop, close button or Back key).
    Platform::Task<void> Task() const { return m_result.GetTask(); }
    // Closes with the animation and destroys the copy; nothing when it is gone already.
    Platform::Task<void> DisposeAsync();
    CloseDialogInstance* Dialog() const { return m_dialog.Get(); }

private:
    Platform::Ref<CloseDialogInstance> m_dialog;
    Platform::TaskCompletionSource<void> m_result;
};

}  // namespace MyProject
