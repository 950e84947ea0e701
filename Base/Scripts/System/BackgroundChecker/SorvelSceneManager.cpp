/*
 * Answers questions from the current engine's scene list on each call and caches nothing; without
 * an engine the answers are false and an empty vector.
 */
#include "Base/Scripts/System/BackgroundChecker/SorvelSceneManager.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"

namespace MyProject {

bool SorvelSceneManager::IsLoaded(std::string_view sceneName) {
    auto* engine = Platform::Engine::CurrentOrNull();
    if (engine == nullptr) return false;
    auto& scenes = engine->Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        const auto* scene = scenes.GetSceneAt(i);
        // A listed scene may still be loading, so a name match alone is not enough and the search
        // goes on to later entries.
        if (scene != nullptr && scene->Name() == sceneName && scene->IsLoaded()) return true;
    }
    return false;
}

std::vector<Platform::Scene*> SorvelSceneManager::GetAllScenes() {
    std::vector<Platform::Scene*> result;
    auto* engine = Platform::Engine::CurrentOrNull();
    if (engine == nullptr) return result;
    auto& scenes = engine->Scenes();
    const int count = scenes.SceneCount();
    result.reserve(static_cast<size_t>(count));
    // Entries are copied unfiltered, so unlike IsLoaded this also returns scenes that are not
    // loaded yet.
    for (int i = 0; i < count; ++i) result.push_back(scenes.GetSceneAt(i));
    return result;
}

}  // namespace MyProject
