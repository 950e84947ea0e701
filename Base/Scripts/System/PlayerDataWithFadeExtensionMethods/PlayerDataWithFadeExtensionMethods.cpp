#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeExtensionMethods.h"

#include <exception>
#include <optional>

#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::PlayerDataWithFadeExtensionMethods {

namespace {

// Both parts run to their end (the view stays alive until then); a failure of either then fails the whole, the fade's first.
template <class T>
Platform::Task<T> AfterBoth([[maybe_unused]] std::shared_ptr<UserData> keepAlive, Platform::Task<> fade, Platform::Task<T> load) {
    std::exception_ptr failure;
    try {
        co_await fade;
    } catch (...) {
        failure = std::current_exception();
    }
    std::optional<T> result;
    try {
        result.emplace(co_await load);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*result);
}

}  // namespace

Platform::Task<UserData::PlayerDataList> LoadPlayersWithFadeAsync(std::shared_ptr<UserData> self, const Platform::Component* owner) {
    if (!self) throw Platform::ArgumentNullException("self");
    // The fade starts first; the load starts before anything is awaited, so the two overlap.
    Platform::Task<> fade = Fade::FadeOutAsync();
    Platform::Task<UserData::PlayerDataList> load = self->LoadPlayersAsync(owner);
    return AfterBoth(std::move(self), std::move(fade), std::move(load));
}

Platform::Task<UserData::PlayerDataList> GetPlayersWithFadeAsync(std::shared_ptr<UserData> self, const Platform::Component* owner) {
    if (!self) throw Platform::ArgumentNullException("self");
    Platform::Task<> fade = Fade::FadeOutAsync();
    Platform::Task<UserData::PlayerDataList> load = self->GetPlayersAsync(owner);
    return AfterBoth(std::move(self), std::move(fade), std::move(load));
}

}  // namespace MyProject::PlayerDataWithFadeExtensionMethods
