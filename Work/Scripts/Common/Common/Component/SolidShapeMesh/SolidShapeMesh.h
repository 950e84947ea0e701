#pragma once
#include <memory>
#include <string>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class Mesh;
}

namespace MyProject {

// Gives the mesh renderer on its node the solid its template names, made in code, centred on the node.
// Shapes: "box" (m_size: width, height, depth), "prism" and "pyramid" (m_sides faces around, in a
// circle of m_size.x across, m_size.y high), "cylinder" and "cone" (the same, round), "sphere"
// (m_size.x across). Flat faces are lit face by face, round ones smoothly.
class SolidShapeMesh final : public Platform::Component {
public:
    void Awake() override;

    // InvalidDataException for an unknown shape or fewer than 3 sides.
    static std::shared_ptr<Platform::Mesh> Make(const std::string& shape, glm::vec3 size, int sides);

private:
    std::string m_shape = "box";
    glm::vec3 m_size{1.0f};
    int m_sides = 4;

public:
    PLATFORM_FIELDS(SolidShapeMesh, m_shape, m_size, m_sides)
};

}  // namespace MyProject
