#include "Platform/Core/Scene.h"

#include "Platform/Core/Node.h"

namespace Platform {

Scene::~Scene() { DestroyAll(); }

std::vector<Node*> Scene::GetRootNodes() const {
    std::vector<Node*> out;
    out.reserve(m_roots.size());
    for (auto& r : m_roots) out.push_back(r.get());
    return out;
}

void Scene::DestroyAll() {
    // Callbacks may add roots (made again next round) or already be destroying one (left to that call).
    for (int round = 0; round < 16 && !m_roots.empty(); ++round) {
        bool destroyed = false;
        for (Node* root : GetRootNodes()) {
            bool owned = false;
            for (auto& r : m_roots) owned = owned || r.get() == root;
            if (!owned || root->m_destroying) continue;
            DestroyImmediate(root);
            destroyed = true;
        }
        if (!destroyed) break;
    }
}

bool InHiddenScene(const Node* node) {
    const Scene* scene = node ? node->GetScene() : nullptr;
    return scene && scene->IsHidden();
}

}  // namespace Platform
