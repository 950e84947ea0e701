/*
 * Brings a menu scene to the point where it has a child to show. Both public functions forward to
 * one coroutine, which awaits the scene initializer, starts the title music and returns the player
 * it was given or, for null, one from the user data manager.
 */
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include <utility>
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::MenuSceneStart {

namespace {
Platform::Task<std::shared_ptr<PlayerData>> StartAsync(const Platform::Component* scene, std::shared_ptr<PlayerData> playerData, bool isFirstChild) {
    Platform::Ref<Platform::Component> self(const_cast<Platform::Component*>(scene));
    Platform::Task<void> initialize = SceneInitializer::InitializeAndCreateDummyPlayerAsync(scene);
    co_await std::move(initialize);
    // The scene can go away during the wait; throwing here ends the start as a cancellation,
    // before any music plays for it.
    if (!self) throw Platform::OperationCanceledException();
    BgmTypeExtensionMethods::Play(BgmType::TITLE);
    // A given player is returned with no lookup, so isFirstChild has an effect only when
    // playerData is null.
    if (playerData) co_return playerData;
    Platform::Task<std::shared_ptr<PlayerData>> current =
        isFirstChild ? UserDataManagerWrapper::GetFirstPlayer(scene) : UserDataManagerWrapper::GetCurrentPlayer(scene, true);
    std::shared_ptr<PlayerData> child = co_await std::move(current);
    // Without player data there is no child to show; the start fails instead of reading a null child.
    if (!child) throw Platform::InvalidOperationException("A menu scene started without a current child.");
    co_return child;
}
}  // namespace

Platform::Task<std::shared_ptr<PlayerData>> StartAsync(const Platform::Component* scene, std::shared_ptr<PlayerData> playerData) {
    return StartAsync(scene, std::move(playerData), false);
}

Platform::Task<std::shared_ptr<PlayerData>> StartWithFirstChildAsync(const Platform::Component* scene, std::shared_ptr<PlayerData> playerData) {
    return StartAsync(scene, std::move(playerData), true);
}

}  // namespace MyProject::MenuSceneStart
