/*
 * Runs the start-up of asset bundles and user data, guarded by IsInitialized. InitializeAsync
 * stops after those two steps, while InitializeAndCreateDummyPlayerAsync goes on to an account
 * user, its players and a selected current one. Both share the flag, so once either has completed,
 * later calls of the other return without doing the rest.
 */
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include <string>
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SetTimeScaleScope.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

bool SceneInitializer::IsInitialized = false;
Platform::EngineLocal<std::function<Platform::Task<void>(const Platform::Component*)>> SceneInitializer::InitializeAssetBundles =
    [](const Platform::Component* owner) { return AssetBundleManager::InitializeAsync(owner); };

namespace {

// The cloud setting's local flag; this build has no local mode.
constexpr bool kIsLocal = false;

// A missing start-up must fail, not let it pass as done.
template <class F>
const F& Need(const F& f, const char* what) {
    if (!f) throw Platform::InvalidOperationException(std::string("SceneInitializer: no ") + what + " installed.");
    return f;
}

}  // namespace

Platform::Task<void> SceneInitializer::InitializeAsync(const Platform::Component* component) {
    if (IsInitialized) co_return;
    co_await Need(InitializeAssetBundles, "asset-bundle start-up")(component);
    co_await UserDataManagerWrapper::Initialize(component, kIsLocal);
    // Set last, so a start-up that throws leaves the flag false and the next call runs the steps
    // again.
    IsInitialized = true;
}

Platform::Task<void> SceneInitializer::InitializeAndCreateDummyPlayerAsync(const Platform::Component* component) {
    return InitializeAndCreateDummyPlayerAsync(component, kIsLocal);
}

Platform::Task<void> SceneInitializer::InitializeAndCreateDummyPlayerAsync(const Platform::Component* component, bool isLocal) {
    if (IsInitialized) co_return;
    // The scope lives in the coroutine's frame, so the scale of 1 holds across the awaits below.
    SetTimeScaleScope timeScale(1.0f);  // restored on every path
    co_await Need(InitializeAssetBundles, "asset-bundle start-up")(component);
    co_await UserDataManagerWrapper::Initialize(component, isLocal);
    co_await UserDataManagerWrapper::CreateAnonymousUser(component);  // an account may already be signed in
    const std::shared_ptr<UserData> user = UserDataManagerWrapper::GetUser();
    if (!user) throw Platform::NullReferenceException();
    auto players = co_await user->GetPlayersAsync(component);
    // Only an account without players gets a dummy; the list is read again because players still
    // holds the earlier, empty result.
    if (players.empty()) {
        co_await user->AddDummyPlayerAsync(component, true, true);
        players = co_await user->GetPlayersAsync(component);
    }
    // The second read can be empty too, and front() on an empty vector is undefined.
    if (players.empty()) throw Platform::IndexOutOfRangeException();
    UserDataManagerWrapper::SelectCurrentPlayer(players.front(), false);
    IsInitialized = true;
}

}  // namespace MyProject
