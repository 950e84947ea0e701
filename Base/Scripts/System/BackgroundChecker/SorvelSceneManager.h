#pragma once
#include <string_view>
#include <vector>

namespace Platform {
class Scene;
}

namespace MyProject {

// Questions about the scenes in the current engine's scene list.
class SorvelSceneManager final {
public:
    SorvelSceneManager() = delete;

    // Exact, case-sensitive name match of a fully loaded scene.
    static bool IsLoaded(std::string_view sceneName);
    // The scenes in index order, as the list stands now.
    static std::vector<Platform::Scene*> GetAllScenes();
};

}  // namespace MyProject
