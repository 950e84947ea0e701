#pragma once
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle3/ParticleLineControllerBase.h"

namespace MyProject::Particle3 {

// One picture and two sentences that differ only in the particle; the child joins the picture to
// the right one with a line.
class Particle4Controller final : public ParticleLineControllerBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SpritePanel> m_leftPanel;

    PLATFORM_FIELDS_BASE(Particle4Controller, ParticleLineControllerBase, m_leftPanel)
};

}  // namespace MyProject::Particle3
