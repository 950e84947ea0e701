/*
 * Runs the shared opening of a menu scene as one coroutine: start-up, then title music, then the
 * child. The caller ends up with a non-null child or an exception, so it needs no null check of
 * its own.
 */
#include "Base/Scenes/ModeSelectScene/Scripts/Action/MenuSceneStart.h"
#include <utility>
// The music player's fields need the audio source complete.
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"

namespace MyProject::MenuSceneStart {

Platform::Task<std::shared_ptr<PlayerData>> BeginAsync(Platform::Component* scene, std::shared_ptr<PlayerData> recordPlayerData) {
    Platform::Ref<Platform::Component> self(scene);
    Platform::Task<void> initialize = SceneInitializer::InitializeAndCreateDummyPlayerAsync(scene);
    co_await std::move(initialize);
    // The scene can be destroyed during the wait, which would leave the raw pointer dangling. The
    // Ref is tested before the music starts or the pointer is used again.
    if (!self) throw Platform::OperationCanceledException();
    BgmTypeExtensionMethods::Play(BgmType::TITLE);
    // A child from the record skips the lookup and its second wait.
    if (recordPlayerData) co_return recordPlayerData;
    Platform::Task<std::shared_ptr<PlayerData>> current = UserDataManagerWrapper::GetCurrentPlayer(scene, true);
    std::shared_ptr<PlayerData> player = co_await std::move(current);
    if (!self) throw Platform::OperationCanceledException();
    // No account to take a child from: the menu cannot show anything.
    if (!player) throw Platform::NullReferenceException("MenuSceneStart: there is no current child");
    co_return player;
}

}  // namespace MyProject::MenuSceneStart
