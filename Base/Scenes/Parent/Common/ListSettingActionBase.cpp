#include "Base/Scenes/Parent/Common/ListSettingActionBase.h"
#include <utility>
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"

namespace MyProject {

void ListSettingActionBase::Start(Steps steps) {
    if (m_isRunning) return;
    RunAsync(std::move(steps)).Forget();
}

Platform::Task<void> ListSettingActionBase::RunAsync(Steps steps) {
    Platform::Ref<ListSettingActionBase> self(this);
    m_isRunning = true;
    struct RunningScope {
        Platform::Ref<ListSettingActionBase> action;
        ~RunningScope() {
            if (auto* a = action.Get()) a->m_isRunning = false;
        }
    } running{self};
    if (steps.isUnchanged) {
        if (steps.onBack) steps.onBack();
        co_return;
    }
    if (steps.isInvalid) {
        Platform::Task<void> warning = TextIdExtensionMethods::OpenCloseDialogAsync(*steps.warning, m_dialogParent.Get());
        co_await std::move(warning);
        co_return;
    }
    Platform::Task<bool> save = steps.save();
    const bool isSaved = co_await std::move(save);
    if (!self) co_return;
    if (!isSaved) {
        Platform::Task<void> failure = TextIdExtensionMethods::OpenCloseDialogAsync(*steps.failure, m_dialogParent.Get());
        co_await std::move(failure);
        co_return;
    }
    if (steps.onSaved) steps.onSaved();
    AnalyticsHelperWrapper::LogEventWithLog(steps.analyticsEvent);
    if (steps.onBack) steps.onBack();
}

}  // namespace MyProject
