/*
 * Pairs a screen fade with one of two player-list loads of the user data and returns a task that
 * waits for both through AfterFadeAndLoad. The two functions differ only in the UserData method
 * they call.
 */
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeExtensionMethods.h"
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/AfterFadeAndLoad.h"


#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::PlayerDataWithFadeExtensionMethods {

using Detail::AfterFadeAndLoad;

Platform::Task<UserData::PlayerDataList> LoadPlayersWithFadeAsync(std::shared_ptr<UserData> self, const Platform::Component* owner) {
    // Checked before the fade starts, so a null self leaves the screen as it was.
    if (!self) throw Platform::ArgumentNullException("self");
    // The fade starts first; the load starts before anything is awaited, so the two overlap.
    Platform::Task<> fade = Fade::FadeOutAsync();
    Platform::Task<UserData::PlayerDataList> load = self->LoadPlayersAsync(owner);
    return AfterFadeAndLoad(std::move(self), std::move(fade), std::move(load));
}

Platform::Task<UserData::PlayerDataList> GetPlayersWithFadeAsync(std::shared_ptr<UserData> self, const Platform::Component* owner) {
    if (!self) throw Platform::ArgumentNullException("self");
    Platform::Task<> fade = Fade::FadeOutAsync();
    // Must come before self is moved from below; the moved pointer then keeps the user data alive
    // while the load runs.
    Platform::Task<UserData::PlayerDataList> load = self->GetPlayersAsync(owner);
    return AfterFadeAndLoad(std::move(self), std::move(fade), std::move(load));
}

}  // namespace MyProject::PlayerDataWithFadeExtensionMethods
