#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

class YesNoDialogInstance;

// Keeps an answered yes/no dialog on screen until disposed.
class YesNoDialogHandle final {
public:
    YesNoDialogHandle(YesNoDialogInstance* dialog, Platform::TaskCompletionSource<bool> result);

    // The answer: true for yes.
    Platform::Task<bool> Task() const { return m_result.GetTask(); }
    // Closes with the animation and destroys the copy; nothing when it is gone already.
    Platform::Task<void> DisposeAsync();
    YesNoDialogInstance* Dialog() const { return m_dialog.Get(); }

private:
    Platform::Ref<YesNoDialogInstance> m_dialog;
    Platform::TaskCompletionSource<bool> m_result;
};

}  // namespace MyProject
