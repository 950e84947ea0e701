/*
 * Keeps one snapshot of a node's position, rotation and Euler angles in world and local space,
 * plus its local scale. Initialize takes it, from Awake or from an earlier direct call, and the
 * getters only read it. They return references into the component, so a caller that may outlive it
 * has to copy the value.
 */
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel {

// Remembers where its node was placed when it woke; later movement does not change the values.
// Everything reads zero until then.
class DefaultTransform final : public Platform::Component {
public:
    const glm::vec3& DefaultPosition() const { return m_defaultPosition; }
    const glm::vec3& DefaultLocalPosition() const { return m_defaultLocalPosition; }
    const glm::quat& DefaultRotation() const { return m_defaultRotation; }
    const glm::quat& DefaultLocalRotation() const { return m_defaultLocalRotation; }
    const glm::vec3& DefaultEulerAngles() const { return m_defaultEulerAngles; }
    const glm::vec3& DefaultLocalEulerAngles() const { return m_defaultLocalEulerAngles; }
    const glm::vec3& DefaultLocalScale() const { return m_defaultLocalScale; }
    bool IsInitialized() const { return m_isInitialize; }

    // Captures once.
    void Initialize();
    // Changes nothing if Initialize was already called directly; the earlier snapshot stands.
    void Awake() override { Initialize(); }

private:
    glm::vec3 m_defaultPosition{0.0f};
    glm::vec3 m_defaultLocalPosition{0.0f};
    // All four parts are zero, w included, so before the capture this is not the identity
    // rotation, which has w = 1.
    glm::quat m_defaultRotation{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_defaultEulerAngles{0.0f};
    glm::vec3 m_defaultLocalEulerAngles{0.0f};
    glm::vec3 m_defaultLocalScale{0.0f};
    bool m_isInitialize = false;
    glm::quat m_defaultLocalRotation{0.0f, 0.0f, 0.0f, 0.0f};
    PLATFORM_FIELDS(DefaultTransform, m_defaultPosition, m_defaultLocalPosition, m_defaultRotation, m_defaultEulerAngles,
                    m_defaultLocalEulerAngles, m_defaultLocalScale, m_isInitialize)
};

}  // namespace Sorvel
