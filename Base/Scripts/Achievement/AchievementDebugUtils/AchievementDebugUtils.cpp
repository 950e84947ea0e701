/*
 * Keeps two achievement debug switches per engine and, in builds with ENABLE_ACHIEVEMENT_DEBUG,
 * lets a developer change them and hear of changes. The SetIs methods store the value first and
 * then run the registered actions, so an action that reads a getter sees the new value.
 */
#include "Base/Scripts/Achievement/AchievementDebugUtils/AchievementDebugUtils.h"
#include <memory>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/Disposable/DisposableAction.h"
#include "Platform/Core/EngineLocal.h"

namespace MyProject {
namespace {

// Each engine (each run) starts with the defaults.
Platform::EngineLocal<std::optional<bool>> s_isShowCard;
Platform::EngineLocal<bool> s_isNearlyComplete = false;
#ifdef ENABLE_ACHIEVEMENT_DEBUG
// Made on the first registration.
Platform::EngineLocal<std::shared_ptr<Sorvel::DisposableAction<>>> s_onChange;

// The local copy keeps the action list alive while its actions run. Before the first registration
// there is no list, so a change is only stored.
void Changed() {
    const std::shared_ptr<Sorvel::DisposableAction<>> onChange = s_onChange.Get();
    if (onChange && onChange->Count() > 0) onChange->Invoke();
}
#endif

}  // namespace

const std::optional<bool>& AchievementDebugUtils::IsShowCard() { return s_isShowCard.Get(); }
bool AchievementDebugUtils::IsNearlyComplete() { return s_isNearlyComplete.Get(); }

#ifdef ENABLE_ACHIEVEMENT_DEBUG
void AchievementDebugUtils::IsShowCard(std::optional<bool> isShowCard) { s_isShowCard = isShowCard; }
void AchievementDebugUtils::IsNearlyComplete(bool isNearlyComplete) { s_isNearlyComplete = isNearlyComplete; }

void AchievementDebugUtils::SetIsShowCard(std::optional<bool> isShowCard) {
    s_isShowCard = isShowCard;
    Changed();
}

void AchievementDebugUtils::SetIsNearlyComplete(bool isNearlyComplete) {
    s_isNearlyComplete = isNearlyComplete;
    Changed();
}

void AchievementDebugUtils::OnChange(Platform::Component* component, std::function<void()> onChange) {
    // Later registrations find this list and join it; making a new one each time would drop the
    // earlier actions.
    if (!s_onChange.Get()) s_onChange = std::make_shared<Sorvel::DisposableAction<>>();
    s_onChange.Get()->Add(component, std::move(onChange));
}
#endif

}  // namespace MyProject
