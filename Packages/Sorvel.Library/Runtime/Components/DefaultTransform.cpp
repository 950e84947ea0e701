/*
 * Copies the node's current placement into the fields on the first Initialize call.
 */
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(DefaultTransform, DefaultTransform);

void DefaultTransform::Initialize() {
    if (m_isInitialize) return;
    // From here on every further call returns at once, so a direct Initialize before Awake fixes
    // the values at that earlier moment.
    m_isInitialize = true;
    Platform::Node* node = transform();
    m_defaultPosition = node->Position();
    m_defaultLocalPosition = node->LocalPosition();
    m_defaultRotation = node->Rotation();
    m_defaultLocalRotation = node->LocalRotation();
    m_defaultEulerAngles = node->EulerAngles();
    m_defaultLocalEulerAngles = node->LocalEulerAngles();
    m_defaultLocalScale = node->LocalScale();
}

}  // namespace Sorvel
