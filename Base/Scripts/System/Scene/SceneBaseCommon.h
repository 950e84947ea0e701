#pragma once
#include <functional>
#include "Base/Scripts/System/Scene/IScene.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class CancellationToken;
}

namespace MyProject {

// What every scene root shares whatever its record: the fade-out hook and the start routine.
class SceneBaseCommon : public Sorvel::CacheableBehaviour, public virtual IScene {
public:
    // Awaited before every load with fade; the shell installs the screen fade-out (per engine).
    static Platform::EngineLocal<std::function<Platform::Task<void>()>> OnFadeOutAsync;
    // Raised once any scene's start routine has finished, after it counts as initialised (per engine).
    static Platform::EngineLocal<std::function<void()>> OnSceneInitialized;

    bool IsInitialized() const final { return m_isInitialized; }

    // Awaits the fade-out hook when one is set.
    static Platform::Task<void> FadeOutAsync();

protected:
    // The scene's own start-up; the token fires when the scene's node is destroyed.
    virtual Platform::Task<void> DoStart(Platform::CancellationToken ct) = 0;

private:
    void Start() final;
    Platform::Task<void> StartRoutine();
    bool m_isInitialized = false;
};

}  // namespace MyProject
