#include "Base/Scenes/Parent/LoginScene/Scripts/AccountSceneStart.h"
#include <utility>
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"

namespace MyProject::AccountSceneStart {

Platform::Task<void> RunAsync(Platform::Component* scene, IAndroidBackKeyClickable* backButton, Steps steps) {
    Platform::Ref<Platform::Component> self(scene);
    Platform::Task<void> initialize =
        steps.createDummyPlayer ? SceneInitializer::InitializeAndCreateDummyPlayerAsync(scene) : SceneInitializer::InitializeAsync(scene);
    co_await std::move(initialize);
    if (!self) co_return;
    BgmTypeExtensionMethods::Play(BgmType::TITLE);
    if (steps.extra) {
        Platform::Task<void> extra = steps.extra();
        co_await std::move(extra);
        if (!self) co_return;
    }
    if (steps.wire) steps.wire();

    Platform::Task<> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) co_return;
    AndroidBackKey::Add(scene, backButton);
}

}  // namespace MyProject::AccountSceneStart
