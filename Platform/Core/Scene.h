#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class Node;
void DontDestroyOnLoad(Node* node);
class Scene;
// The node's scene is built and not yet shown: nothing of it is drawn or hit.
bool InHiddenScene(const Node* node);

// A loaded scene: a name and its root nodes in order.
class Scene {
public:
    Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}
    ~Scene();

    const std::string& Name() const { return m_name; }
    int Handle() const { return m_handle; }
    bool IsLoaded() const { return m_loaded; }
    // Built beside the scene on screen and not yet shown: nothing of it is drawn or hit (LoadSceneMode::Hidden).
    bool IsHidden() const { return m_hidden; }
    int RootCount() const { return static_cast<int>(m_roots.size()); }
    std::vector<Node*> GetRootNodes() const;
    // Destroys every root now (OnDisable, OnDestroy) and empties the scene.
    void DestroyAll();

private:
    friend class Node;
    friend class SceneManager;
    friend void DontDestroyOnLoad(Node*);
    std::string m_name;
    int m_handle;
    bool m_loaded = false;
    bool m_hidden = false;
    std::vector<std::unique_ptr<Node>> m_roots;
};

}  // namespace Platform
