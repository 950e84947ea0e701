#pragma once
#include <memory>
#include <utility>
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogHandle.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Keeps an answered yes/no question on screen for the rest of a run and takes it down when the run
// ends, on every path; the dialogs the run opens meanwhile stack over it.
class YesNoQuestionScope final {
public:
    explicit YesNoQuestionScope(std::shared_ptr<YesNoDialogHandle> handle) : m_handle(std::move(handle)) {}
    ~YesNoQuestionScope() {
        if (m_handle) m_handle->DisposeAsync().Forget();
    }
    YesNoQuestionScope(const YesNoQuestionScope&) = delete;
    YesNoQuestionScope& operator=(const YesNoQuestionScope&) = delete;

    // True for yes; false for no, the backdrop, Back or no dialog at all.
    Platform::Task<bool> AnswerAsync() const {
        if (!m_handle) return Platform::Tasks::FromResult(false);
        return m_handle->Task();
    }

private:
    std::shared_ptr<YesNoDialogHandle> m_handle;
};

}  // namespace MyProject
