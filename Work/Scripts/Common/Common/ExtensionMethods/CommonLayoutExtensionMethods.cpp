/*
 * Moves a node in x and y within its parent, reading z first and writing it back unchanged.
 */
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::CommonLayoutExtensionMethods::Detail {

void PlaceAt(Platform::Node* node, glm::vec2 position) {
    glm::vec3 p = node->LocalPosition();
    node->SetLocalPosition({position.x, position.y, p.z});
}

}  // namespace MyProject::CommonLayoutExtensionMethods::Detail
