/*
 * Turns templates and live subtrees into new nodes, both through detail::Build. A live original is
 * first described as data by DescribeTree and then built from that, so copying and loading share
 * one path. ComponentIndexOf and ComponentAt let the header's typed Instantiate find the copy's
 * component at the position the original had.
 */
#include "Platform/Core/Instantiate.h"
#include <glm/gtc/quaternion.hpp>

#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/TemplateBuild.h"
#include "Platform/Core/Template.h"

namespace Platform {

Node* Instantiate(const Template& t, Node* parent, bool worldPositionStays) {
    if (t.IsScene()) throw TemplateError(t.SourceName() + ": a scene file is loaded as a scene, not instantiated as a template");
    return detail::Build(t.Data(), parent, worldPositionStays).front();
}

Node* Instantiate(Node* original, Node* parent, bool worldPositionStays) {
    if (IsNull(original)) throw ArgumentNullException("original");
    auto data = detail::DescribeTree(original, true);
    if (parent && !worldPositionStays) return detail::Build(*data, parent, false).front();
    // The data holds only the local pose, so the world pose is read here and put on the new root
    // by keepWorldPose.
    glm::vec3 position = original->Position();
    glm::quat rotation = original->Rotation();
    glm::vec3 scale = original->LossyScale();
    auto keepWorldPose = [&](const std::vector<Node*>& roots) {
        Node* copy = roots.front();
        copy->SetPosition(position);
        copy->SetRotation(rotation);
        if (!parent) return;  // a new root keeps the original's own scale
        glm::vec3 ps = parent->LossyScale();
        // World scale 2 under a parent of 4 becomes local 0.5. A zero parent axis leaves the value
        // undivided.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        copy->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    };
    return detail::Build(*data, parent, false, keepWorldPose).front();
}

std::vector<Node*> InstantiateScene(const Template& scene) {
    if (!scene.IsScene()) throw TemplateError(scene.SourceName() + ": a template is instantiated, not loaded as a scene");
    return detail::Build(scene.Data(), nullptr, false);
}

namespace detail {

int ComponentIndexOf(const Component* c) {
    const auto& list = c->GetNode()->Components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) return static_cast<int>(i);
    return -1;
}

Component* ComponentAt(Node* n, int index) {
    const auto& list = n->Components();
    // An index out of range, -1 from ComponentIndexOf included, gives nullptr.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

}  // namespace detail

}  // namespace Platform
