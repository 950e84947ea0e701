#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "Platform/Core/Event.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

class Scene;
class Node;

// Hidden: beside the others, becoming the active scene, with nothing of it drawn or hit until Show, so it
// can start while the screen still shows the scenes it will replace.
enum class LoadSceneMode { Single, Additive, Hidden };

// Builds a scene's nodes, by code or from a scene file (SceneFileBuilder).
using SceneBuilder = std::function<void(Scene&)>;
// Sees a scene once it is built and its nodes are awake and enabled, before anything else hears of it.
using SceneBuilt = std::function<void(Scene&)>;

// Scenes by name. A single load replaces every scene but the keep-alive one; nodes are
// woken and enabled, then sceneLoaded is raised; Start runs before their first Update.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Builders belong to this engine, so a test's scenes end with its engine. Registering a name again
    // replaces its builder.
    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;

    // Loads now when no frame runs, else at the end of the current frame. The task completes after the load.
    // onBuilt runs before sceneLoaded, so whatever it hands to the new nodes is there before any Start; when it
    // throws, sceneLoaded is still raised and the task fails with its exception. An unregistered name fails
    // the task and changes nothing.
    Task<> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single, SceneBuilt onBuilt = {});
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(Scene* scene);
    // Puts a hidden scene on screen in place of every other scene but the keep-alive one, which are
    // unloaded as a single load unloads them. Nothing when the scene is not a hidden one of this manager.
    void Show(Scene* scene);
    // A hidden scene waits to be shown.
    bool HasHiddenScene() const;
    void RunPendingLoads();
    // Drops the loads asked for in this frame that have not run: their tasks end cancelled.
    void CancelPendingLoads();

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
    void DoLoad(const std::string& name, const SceneBuilder& builder, LoadSceneMode mode, const SceneBuilt& onBuilt);
    // Unloads every scene but kept (nullptr: all of them) and the keep-alive one.
    void UnloadAllBut(Scene* kept);
    struct Pending;
    std::map<std::string, SceneBuilder, std::less<>> m_builders;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_keepAlive;
    Scene* m_active = nullptr;
    int m_nextHandle = 1;
    std::vector<std::unique_ptr<Pending>> m_pending;
};

}  // namespace Platform
