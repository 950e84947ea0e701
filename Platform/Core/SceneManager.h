#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "Platform/Core/Event.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

class Scene;
class Node;

enum class LoadSceneMode { Single, Additive };

// Builds a scene's nodes (from a scene file or by code).
using SceneBuilder = std::function<void(Scene&)>;

// Scenes by name. A single load replaces every scene but the keep-alive one; nodes are
// woken and enabled, then sceneLoaded is raised; Start runs before their first Update.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Registered builders are process-wide: scenes are part of the app, not of one engine run.
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);

    // Loads now when no frame runs, else at the end of the current frame. The task completes after the load.
    Task<> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(Scene* scene);
    void RunPendingLoads();

    Scene* GetActiveScene() const { return m_active; }
    void SetActiveScene(Scene* s) { m_active = s; }
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneAt(int index) const;
    int SceneCount() const;
    Scene* KeepAliveScene();
    // Every loaded scene, the keep-alive one last.
    std::vector<Scene*> AllScenes() const;

    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;

    void DestroyAll();

private:
    void DoLoad(const std::string& name, LoadSceneMode mode);
    struct Pending;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_keepAlive;
    Scene* m_active = nullptr;
    int m_nextHandle = 1;
    std::vector<std::unique_ptr<Pending>> m_pending;
};

}  // namespace Platform
