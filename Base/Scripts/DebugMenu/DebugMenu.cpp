#include "Base/Scripts/DebugMenu/DebugMenu.h"
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include "Base/Scripts/Achievement/AchievementDebugUtils/AchievementDebugUtils.h"
#include "Base/Scripts/DebugMenu/Toast/DebugToast.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataForDebug/PlayerDataForDebug.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DebugMenu, DebugMenu);

void DebugMenu::Start() {
    Sorvel::DebugPanel* panel = m_debugPanel.Get();
    if (!panel) return;
    const Texts& t = m_texts;
    // The panel's buttons are the package's, which know nothing of the app's gate: while a completion
    // (or anything else) blocks taps, the entries do nothing, as the app's own buttons.
    auto gated = [](std::function<void()> action) {
        return [action = std::move(action)] {
            if (!TapBlocker::IsBlock()) action();
        };
    };
    auto cards = [](std::optional<bool> isShowCard, std::string done) {
        return [isShowCard, done = std::move(done)] {
            AchievementDebugUtils::SetIsShowCard(isShowCard);
            DebugToast::Open(done);
        };
    };
    auto nearlyComplete = [this] {
        const bool on = !AchievementDebugUtils::IsNearlyComplete();
        AchievementDebugUtils::SetIsNearlyComplete(on);
        DebugToast::Open(on ? m_texts.nearlyCompleteOn : m_texts.nearlyCompleteOff);
    };
    auto profiler = [this] {
        Platform::Node* node = m_profiler.Get();
        if (!node) return;
        node->SetActive(!node->ActiveSelf());
        DebugToast::Open(node->ActiveSelf() ? m_texts.profilerShown : m_texts.profilerHidden);
    };
    panel->Setup({
        Sorvel::DebugPanelData(t.completeAll, gated([this] { CompleteAllAsync().Forget(); })),
        Sorvel::DebugPanelData(t.cardsEarned, gated(cards(true, t.cardsEarnedDone))),
        Sorvel::DebugPanelData(t.cardsNotEarned, gated(cards(false, t.cardsNotEarnedDone))),
        Sorvel::DebugPanelData(t.cardsReal, gated(cards(std::nullopt, t.cardsRealDone))),
        Sorvel::DebugPanelData(t.nearlyComplete, gated(nearlyComplete)),
        Sorvel::DebugPanelData(t.profiler, gated(profiler)),
    });
    panel->SetState(true);
}

Platform::Task<> DebugMenu::CompleteAllAsync() {
    // Asking for the current child of an account without children fails: ask whether there are any first.
    const std::shared_ptr<UserData> user = UserDataManagerWrapper::GetUser();
    UserData::PlayerDataList children;
    if (user) children = co_await user->GetPlayersAsync(this);
    std::shared_ptr<PlayerData> child;
    // The first child stands in when none is current (the title, before a child is picked).
    if (!children.empty()) child = co_await UserDataManagerWrapper::GetCurrentPlayer(this, true);
    if (!child) {
        DebugToast::Open(m_texts.noChild);
        co_return;
    }
    // A run that may not go says nothing itself: the menu tells why.
    Platform::Ref<DebugMenu> self(this);
    Platform::Task<bool> canRun = PlayerDataForDebug::CanRunAsync();
    const bool isAllowed = co_await std::move(canRun);
    if (!self) co_return;
    if (!isAllowed) {
        DebugToast::Open(m_texts.onlyOffline);
        co_return;
    }
    PlayerDataForDebug::CompleteAllForDebug(child, this, [this] { DebugToast::Open(m_texts.completedAll); });
}

}  // namespace MyProject
