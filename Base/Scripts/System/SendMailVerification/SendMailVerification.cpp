/*
 * Sends a verification mail for an owner component and shows the outcome in a dialog. Run turns
 * down a null or busy owner, checks that both dialog hooks are set, then starts RunAsync and lets
 * it go. RunAsync puts the owner in a list held by the current engine for as long as the coroutine
 * lives, and IsRunning reads that same list.
 */
#include "Base/Scripts/System/SendMailVerification/SendMailVerification.h"
#include <algorithm>
#include <vector>
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

Platform::EngineLocal<SendMailVerification::OpenCloseDialog> SendMailVerification::OpenCloseDialogAsync;
Platform::EngineLocal<SendMailVerification::OpenIfOffline> SendMailVerification::OpenIfOfflineAsync;

namespace {

// The owners with a send under way; a gone owner counts as done.
struct SendMailVerificationRuns final : Platform::EngineSystem {
    std::vector<Platform::Ref<Platform::Component>> owners;
};
SendMailVerificationRuns& Runs() { return Platform::Engine::Current().GetSystem<SendMailVerificationRuns>(); }

// Clears the owner's mark when the run ends, on every path; a finished engine took the marks with it.
class RunningMark final {
public:
    explicit RunningMark(Platform::Component* owner) : m_owner(owner) { Runs().owners.emplace_back(owner); }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
    ~RunningMark() {
        // The engine may already be gone when a coroutine frame is torn down, so both lookups here
        // may give null, and then there is nothing left to erase.
        Platform::Engine* engine = Platform::Engine::CurrentOrNull();
        auto* runs = engine ? engine->FindSystem<SendMailVerificationRuns>() : nullptr;
        if (!runs) return;
        // m_owner is only compared, never dereferenced, so it may point to a destroyed component.
        // Dead references are swept out in the same pass.
        std::erase_if(runs->owners, [this](const Platform::Ref<Platform::Component>& ref) { return !ref || ref.Get() == m_owner; });
    }

private:
    const Platform::Component* m_owner;
};

}  // namespace

bool SendMailVerification::IsRunning(const Platform::Component* owner) {
    const auto& running = Runs().owners;
    return std::any_of(running.begin(), running.end(), [owner](const Platform::Ref<Platform::Component>& ref) { return ref && ref.Get() == owner; });
}

void SendMailVerification::Run(Platform::Component* owner, Platform::Component* dialogParent) {
    if (!owner || IsRunning(owner)) return;
    if (!OpenCloseDialogAsync || !OpenIfOfflineAsync) throw Platform::InvalidOperationException("No dialogs are installed for the verification mail.");
    RunAsync(owner, dialogParent).Forget();
}

Platform::Task<void> SendMailVerification::RunAsync(Platform::Component* owner, Platform::Component* dialogParent) {
    // As a local of the coroutine, the mark lasts through the dialogs too: the owner counts as
    // running until the message is closed, not just until the mail is sent.
    RunningMark mark(owner);
    // Either component may be destroyed during an await, so the code after one reads these
    // references and not the raw parameters.
    Platform::Ref<Platform::Component> self(owner);
    Platform::Ref<Platform::Component> parent(dialogParent);
    Platform::Task<bool> send = UserDataManagerWrapper::SendMailVerification(owner);
    const bool isSent = co_await std::move(send);
    if (!self) co_return;
    if (isSent) {
        Platform::Task<void> message = OpenCloseDialogAsync.Get()(TextIds::ACCOUNT_SETTING_SUCCESS_SEMD_MAIL_VERIFICATION(), parent.Get());
        co_await std::move(message);
        co_return;
    }
    Platform::Task<bool> offlineCheck = OpenIfOfflineAsync.Get()(parent.Get());
    const bool isOffline = co_await std::move(offlineCheck);
    // When the offline hook has shown its own message, the failure text would be a second dialog
    // for the same cause. The owner is tested again because another await has passed.
    if (isOffline || !self) co_return;
    Platform::Task<void> message = OpenCloseDialogAsync.Get()(TextIds::ACCOUNT_SETTING_FAILURE_SEMD_MAIL_VERIFICATION(), parent.Get());
    co_await std::move(message);
}

}  // namespace MyProject
