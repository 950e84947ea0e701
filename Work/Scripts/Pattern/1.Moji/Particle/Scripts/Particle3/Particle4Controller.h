#pragma once
#include <memory>
#include <utility>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject::Particle3 {

// One picture and two sentences that differ only in the particle; the child joins the picture to
// the right one with a line.
class Particle4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Tables in place of the row's (tests).
    void SetTables(Particle::Table<WorkParticle1Master> masterTable, Particle::Table<WorkParticle1PatternMaster> patternMasterTable) {
        m_masterTable = std::move(masterTable);
        m_patternMasterTable = std::move(patternMasterTable);
    }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    Platform::Ref<SpritePanel> m_leftPanel;
    std::vector<Platform::Ref<TextPanel>> m_rightPanels;
    Platform::Ref<DragTutorial> m_dragTutorial;

private:
    Particle::Table<WorkParticle1Master> m_masterTable;
    Particle::Table<WorkParticle1PatternMaster> m_patternMasterTable;

public:
    PLATFORM_FIELDS(Particle4Controller, m_dragConnectComponent, m_leftPanel, m_rightPanels, m_dragTutorial)
};

}  // namespace MyProject::Particle3
