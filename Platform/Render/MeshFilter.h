#pragma once
#include <memory>
#include "Platform/Core/Component.h"

namespace Platform {

class Mesh;

// Holds the mesh its node shows: a MeshRenderer on the same node without a mesh of its own draws this
// one, so code can hand a piece a new mesh without reaching for its renderer.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace Platform
