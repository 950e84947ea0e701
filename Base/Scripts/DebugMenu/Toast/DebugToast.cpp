/*
 * Passes a debug message to the toast component of the loaded scenes, which a walk over their node
 * trees finds. The result is kept in an engine-local reference, so later calls skip the walk.
 */
#include "Base/Scripts/DebugMenu/Toast/DebugToast.h"
#include "Base/Scripts/DebugMenu/Toast/Internal/DebugToastComponent.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Diagnostics/Log.h"

namespace MyProject {

#ifdef ENABLE_SORVEL_DEBUG_MENU

namespace {

Platform::EngineLocal<Platform::Ref<DebugToastComponent>> s_instance;
Platform::EngineLocal<bool> s_toldMissing = false;

DebugToastComponent* Find() {
    for (Platform::Scene* scene : Platform::Engine::Current().Scenes().AllScenes())
        for (Platform::Node* root : scene->GetRootNodes())
            if (auto* found = root->GetComponentInChildren<DebugToastComponent>(true)) return found;
    return nullptr;
}

}  // namespace

void DebugToast::Open(const std::string& text) {
    // An emptied reference tests false and the search runs again, as it does on each call while no
    // toast is found.
    if (!s_instance.Get()) s_instance = Platform::Ref<DebugToastComponent>(Find());
    DebugToastComponent* toast = s_instance.Get().Get();
    if (!toast) {
        if (!s_toldMissing.Get()) Platform::Log::Warning("DebugToast: no toast in the loaded scenes for \"" + text + "\"");
        // Set outside the test, so one miss is enough to silence later ones.
        s_toldMissing = true;
        return;
    }
    toast->Open(text);
}

#endif

}  // namespace MyProject
