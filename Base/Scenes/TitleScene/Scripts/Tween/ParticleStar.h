#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A burst of stars when the title opens with its effects.
class ParticleStar final : public Sorvel::CacheableBehaviour {
public:
    void Play(bool isDelay);

private:
    Platform::Task<void> PlayAsync(bool isDelay);

    Platform::Ref<Platform::ParticleSystem> m_uiParticle;
    float m_delay = 0.5f;

public:
    PLATFORM_FIELDS(ParticleStar, m_uiParticle, m_delay)
};

}  // namespace MyProject
