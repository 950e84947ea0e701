#pragma once
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle3/ParticleLineControllerBase.h"

namespace MyProject::Particle3 {

// Two pictures of two sentences with the same particle, and the two sentences in another order; the
// child joins each picture to its sentence with a line.
class Particle3Controller final : public ParticleLineControllerBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::vector<Platform::Ref<SpritePanel>> m_leftPanels;

    PLATFORM_FIELDS_BASE(Particle3Controller, ParticleLineControllerBase, m_leftPanels)
};

}  // namespace MyProject::Particle3
