#pragma once
#include <optional>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"

namespace MyProject {

// A trail of sparkles under one pointer (-1 the mouse, 0, 1, … the touches in order): it starts where
// the pointer goes down, follows it and stops emitting when it lifts.
class ScreenCollider final : public Sorvel::CacheableBehaviour {
public:
    bool IsDown() const { return m_isDown; }

protected:
    void Update() override;

private:
    std::optional<glm::vec2> ScreenPoint() const;
    std::optional<glm::vec2> LocalPoint() const;
    bool PointerWentDown() const;
    bool PointerWentUp() const;
    void MoveParticleTo(glm::vec2 localPoint);

    Platform::Ref<Platform::Camera> m_camera;
    Platform::Ref<Platform::Node> m_uiParticle;
    Platform::Ref<Platform::ParticleSystem> m_particleSystem;
    Platform::Ref<Platform::RectTransform> m_parent;
    int m_pointerId = -1;
    bool m_isDown = false;

public:
    PLATFORM_FIELDS(ScreenCollider, m_camera, m_uiParticle, m_particleSystem, m_parent, m_pointerId)
};

}  // namespace MyProject
