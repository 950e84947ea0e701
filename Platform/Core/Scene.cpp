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
    while (!m_roots.empty()) {
        size_t before = m_roots.size();
        DestroyImmediate(m_roots.front().get());
        if (m_roots.size() == before) m_roots.erase(m_roots.begin());  // was already being destroyed
    }
}

}  // namespace Platform
