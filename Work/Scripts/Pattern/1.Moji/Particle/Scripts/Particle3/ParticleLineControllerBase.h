#pragma once
#include <utility>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject::Particle3 {

// What both line works hold: the line input, the sentence panels, the hint and the one-character tables.
class ParticleLineControllerBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Tables in place of the row's (tests).
    void SetTables(Particle::Table<WorkParticle1Master> masterTable, Particle::Table<WorkParticle1PatternMaster> patternMasterTable) {
        m_masterTable = std::move(masterTable);
        m_patternMasterTable = std::move(patternMasterTable);
    }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<TextPanel>> m_rightPanels;
    Platform::Ref<DragTutorial> m_dragTutorial;

protected:
    // The hint, on task 1 only, from the picture's dot to the dot of the sentence that belongs to it.
    void ShowHintFrom(const WorkMixPatternSetupData& setupData, SpritePanel* picture);

    Particle::Table<WorkParticle1Master> m_masterTable;
    Particle::Table<WorkParticle1PatternMaster> m_patternMasterTable;

public:
    PLATFORM_FIELDS(ParticleLineControllerBase, m_dragConnectComponent, m_rightPanels, m_dragTutorial)
};

}  // namespace MyProject::Particle3
