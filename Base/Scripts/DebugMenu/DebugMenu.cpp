#include "Base/Scripts/DebugMenu/DebugMenu.h"
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include "Base/Scripts/Achievement/AchievementDebugUtils/AchievementDebugUtils.h"
#include "Base/Scripts/DebugMenu/Toast/DebugToast.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataForDebug/PlayerDataForDebug.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DebugMenu, DebugMenu);

void DebugMenu::Start() {
    Sorvel::DebugPanel* panel = m_debugPanel.Get();
    if (!panel) return;
    const Texts& t = m_texts;
    auto cards = [](std::optional<bool> isShowCard, std::string done) {
        return [isShowCard, done = std::move(done)] {
            AchievementDebugUtils::SetIsShowCard(isShowCard);
            DebugToast::Open(done);
        };
    };
    panel->Setup({
        Sorvel::DebugPanelData(t.completeAll, [this] { CompleteAllAsync().Forget(); }),
        Sorvel::DebugPanelData(t.cardsEarned, cards(true, t.cardsEarnedDone)),
        Sorvel::DebugPanelData(t.cardsNotEarned, cards(false, t.cardsNotEarnedDone)),
        Sorvel::DebugPanelData(t.cardsReal, cards(std::nullopt, t.cardsRealDone)),
        Sorvel::DebugPanelData(t.nearlyComplete,
                               [this] {
                                   const bool on = !AchievementDebugUtils::IsNearlyComplete();
                                   AchievementDebugUtils::SetIsNearlyComplete(on);
                                   DebugToast::Open(on ? m_texts.nearlyCompleteOn : m_texts.nearlyCompleteOff);
                               }),
        Sorvel::DebugPanelData(t.profiler,
                               [this] {
                                   Platform::Node* profiler = m_profiler.Get();
                                   if (!profiler) return;
                                   profiler->SetActive(!profiler->ActiveSelf());
                                   DebugToast::Open(profiler->ActiveSelf() ? m_texts.profilerShown : m_texts.profilerHidden);
                               }),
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
    PlayerDataForDebug::CompleteAllForDebug(child, this, [this] { DebugToast::Open(m_texts.completedAll); });
}

}  // namespace MyProject
