#pragma once
#include <functional>
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {
class TextId;
}

namespace MyProject {

// One account operation of an account screen, with the node its messages open under. A press while a
// run is under way is dropped: a second sign-in or change must not race the first one.
class AccountActionBase : public Sorvel::CacheableBehaviour {
public:
    bool IsRunning() const { return m_isRunning; }

protected:
    // Clears the running mark when the run ends, on every path, unless the action is gone by then.
    class RunningScope final {
    public:
        explicit RunningScope(AccountActionBase* action) : m_action(action) {}
        RunningScope(RunningScope&& other) noexcept : m_action(std::move(other.m_action)) { other.m_action = nullptr; }
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;
        RunningScope& operator=(RunningScope&&) = delete;
        ~RunningScope() {
            if (auto* action = m_action.Get()) action->m_isRunning = false;
        }

    private:
        Platform::Ref<AccountActionBase> m_action;
    };

    // False while a run is under way; otherwise marks one as started.
    bool TryBegin() {
        if (m_isRunning) return false;
        m_isRunning = true;
        return true;
    }
    RunningScope Running() { return RunningScope(this); }
    // A refused operation: offline only the offline message, online the operation's own text; both
    // wait until the message is closed.
    Platform::Task<void> ShowFailureAsync(Sorvel::TextId text);
    // A success followed by a scene change: the message stays on screen after it is closed, and the
    // next scene load takes it down.
    Platform::Task<void> ShowSuccessBeforeLeavingAsync(Sorvel::TextId text);
    // A change that leaves the screen once it is made: the operation's answer, then the failure ladder
    // with its text, or the success message kept on screen and onSuccess.
    Platform::Task<void> ChangeThenLeaveAsync(Platform::Task<bool> change, Sorvel::TextId failure, Sorvel::TextId success,
                                              std::function<void()> onSuccess);
    DialogParent* Parent() const { return m_dialogParent.Get(); }

private:
    Platform::Ref<DialogParent> m_dialogParent;
    bool m_isRunning = false;

public:
    PLATFORM_FIELDS(AccountActionBase, m_dialogParent)
};

}  // namespace MyProject
